#pragma once
// Removes its object for good `Time` seconds after it first runs (spent effects, shells).
// It acts once: switching the object off and on does not restart it.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class DestroyObject : public Component {
public:
    float Time = 0.0f;  ///< seconds of game time after the first run

    void Start() override;

    static void Reflect(ClassBuilder<DestroyObject>& c) { c.Field("Time", &DestroyObject::Time); }
};

}  // namespace sniper
