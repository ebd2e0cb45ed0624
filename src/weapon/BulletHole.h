#pragma once
// A bullet-hole decal that removes itself after `despawnTime` seconds.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class BulletHole : public Component {
public:
    float despawnTime = 10.0f;  ///< seconds

    void Start() override;
    void Despawn();

    static void Reflect(ClassBuilder<BulletHole>& c) {
        c.Field("despawnTime", &BulletHole::despawnTime).Method("Despawn", &BulletHole::Despawn);
    }
};

}  // namespace sniper
