#pragma once
// A runner who breaks into his parkour run at a marked spot: when the object named "Run"
// enters his trigger volume, his animator's "Run" is set and, unless he is steered by the
// cursor, he turns to face yaw −90.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class PlayParkourAnimation : public Component {
public:
    bool rotate_object_bycursor = false;

    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<PlayParkourAnimation>& c) {
        c.Field("rotate_object_bycursor", &PlayParkourAnimation::rotate_object_bycursor);
    }
};

}  // namespace sniper
