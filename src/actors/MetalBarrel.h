#pragma once
// A fuel barrel's breakup: when its blast goes off the barrel hides its own body, lights
// its fire and throws its chunks (inactive until then) outward with a random spin; the
// barrel object goes away a few seconds later.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class MetalBarrel : public Component {
public:

    std::vector<Ref<GameObject>> Chunks;  ///< the pieces, with rigid bodies, inactive until the blast
    float BurningTime = 3.0f;             ///< designer value, not read
    int Health = 100;                     ///< designer value, not read
    float ExplosionForce = 200.0f;        ///< push on each chunk, along its backward axis
    float ChunksRotation = 20.0f;         ///< spin on each chunk, times a random factor
    bool BreakByClick = true;             ///< designer value, not read
    bool DestroyAfterTime = true;         ///< remove the barrel object `time` seconds after the blast
    float time = 5.0f;                    ///< seconds
    Ref<GameObject> ExpLight;             ///< designer value, not read
    Ref<GameObject> FireFX;               ///< shown by the blast
    bool AutoDestroy = true;              ///< designer value, not read
    float AutoDestTime = 2.0f;            ///< designer value, not read

    /// Breaks the barrel into its chunks.
    void Crushing();
    /// Removes the barrel object.
    void DestructObject();

    static void Reflect(ClassBuilder<MetalBarrel>& c);
};

}  // namespace sniper
