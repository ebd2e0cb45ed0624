#pragma once
// Lets an object go free of its parent a while after it first runs (a shell case that
// stays where it fell while the gun moves on). It acts once.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class SettingParentNull : public Component {
public:
    float Time = 0.0f;  ///< seconds of game time after the first run

    void Start() override { Invoke("ParentNull", Time); }
    /// Detaches the object from its parent, keeping where it is in the world.
    void ParentNull();

    static void Reflect(ClassBuilder<SettingParentNull>& c) {
        c.Field("Time", &SettingParentNull::Time).Method("ParentNull", &SettingParentNull::ParentNull);
    }
};

}  // namespace sniper
