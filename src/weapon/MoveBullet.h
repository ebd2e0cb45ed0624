#pragma once
// The zombie-mode mortar shell: it falls along its own forward axis at 50 units per second
// of game time until it hits. On the ground ("nav_plane") it sets off the explosion there
// and takes the red aim marker away; whatever it hits, a second later it is put away
// (hidden, explosion hidden) for the next shot.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class MoveBullet : public Component {
public:
    static constexpr float kSpeed = 50.0f;       ///< units per game second
    static constexpr float kResetDelay = 1.0f;   ///< hit → shell put away
    static constexpr const char* kGround = "nav_plane";

    Ref<GameObject> mortor_explosion;  ///< the blast (with its `explosive_barrel`)
    bool hit_done = false;             ///< the red aim marker is still to be taken away
    bool iamhit = false;               ///< the shell has landed and stays put

    void Update() override;
    void OnTriggerEnter(Collider* other) override;
    /// Puts the shell away: hidden, ready to fall again, explosion hidden.
    void reset_shell();

    static void Reflect(ClassBuilder<MoveBullet>& c) {
        c.Field("mortor_explosion", &MoveBullet::mortor_explosion)
            .Field("hit_done", &MoveBullet::hit_done)
            .Field("iamhit", &MoveBullet::iamhit)
            .Method("reset_shell", &MoveBullet::reset_shell);
    }

private:
    void HideRedAim();
};

}  // namespace sniper
