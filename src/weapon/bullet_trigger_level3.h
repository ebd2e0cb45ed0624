#pragma once
// The trigger volume of campaign mission 3. The two characters start held in place; after
// 5 seconds the second one turns and walks off and the first gets speed 4, and 3 seconds
// later the intro camera `cam` goes away. The decisive bullet flying through sets both
// running at speed 3.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/schedule/Routine.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class bullet_trigger_level3 : public Component {
public:
    static constexpr float kReleaseDelay = 5.0f;    ///< start → the second character walks off
    static constexpr float kCameraDelay = 3.0f;     ///< then → the intro camera hides
    static constexpr float kFirstWalkSpeed = 4.0f;  ///< the first character after the release
    static constexpr float kRunSpeed = 3.0f;        ///< both once the bullet has passed

    Ref<GameObject> anim1, anim2;  ///< the characters (animator and navigation agent)
    Ref<GameObject> canvas_1;      ///< the mission's overlay (scene data)
    Ref<GameObject> cam;           ///< the intro camera

    void Start() override;
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<bullet_trigger_level3>& c) {
        using T = bullet_trigger_level3;
        c.Field("anim1", &T::anim1).Field("anim2", &T::anim2).Field("canvas_1", &T::canvas_1).Field("cam", &T::cam);
    }

private:
    Routine ReleaseSecond();
    Routine HideCamera();
};

}  // namespace sniper
