#pragma once
// The follow camera of the zombie intro and of the giant's cut scene: after every frame it
// glides toward a point `height` above and `distance` behind its target (in front with
// `followBehind` clear) and turns to look at it.

#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class briefing_cam_zombie : public Component {
public:
    Ref<Transform> target;
    float distance = 3.0f;         ///< units behind the target
    float height = 3.0f;           ///< units above the target
    float damping = 5.0f;          ///< position catch-up rate, 1/s
    bool smoothRotation = true;
    bool followBehind = true;
    float rotationDamping = 10.0f; ///< rotation catch-up rate, 1/s
    bool main_cam = false;         ///< no whoosh when it starts
    Ref<AudioSource> cam_move_sound;

    void Start() override;
    void LateUpdate() override;

    static void Reflect(ClassBuilder<briefing_cam_zombie>& c);
};

}  // namespace sniper
