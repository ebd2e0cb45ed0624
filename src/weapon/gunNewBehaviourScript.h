#pragma once
// A gun in the scenery (or in a character's hands) that keeps firing: once a second it
// raises its "Fire" pose and sends a physical bullet out of its muzzle along its own
// forward axis.

#include "platform/animation/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/schedule/Routine.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class gunNewBehaviourScript : public Component {
public:
    static constexpr float kInterval = 1.0f;  ///< seconds between shots

    TemplateRef bullet;          ///< the bullet, with a rigid body
    Ref<GameObject> start_point; ///< the muzzle
    Ref<Animator> anim;          ///< with the bool "Fire"
    float bullet_force = 0.0f;   ///< push on each bullet, along this object's forward axis
    bool fire = true;            ///< ready to start the next shot

    void Update() override;

    static void Reflect(ClassBuilder<gunNewBehaviourScript>& c);

private:
    Routine FireOnce();
};

}  // namespace sniper
