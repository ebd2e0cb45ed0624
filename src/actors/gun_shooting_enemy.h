#pragma once
// A stationary rifleman that keeps spraying projectiles toward the player: from 2 seconds
// after it first runs, every 0.4 seconds it fires one projectile from its muzzle while its
// animator is in the "shooting_standing" state (and one more when the designer forced
// firing whatever the animation), each at a random angle within the spread bounds. It
// stops firing once its actor is dead, and a deactivated rifleman never fires again.
//
// Each projectile is removed after a moment of flight, so a long fight does not leave a
// cloud of them behind. The first copy of a projectile is the dear one (its template is
// read and built for the first time), so half a second after he first runs, while the
// briefing is still up, he builds one copy and keeps it put away for his first shot.

#include "actors/DamageManager.h"
#include "platform/animation/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class gun_shooting_enemy : public Component {
public:
    static inline Ref<gun_shooting_enemy> instance;  ///< the last one to start

    TemplateRef bullet;                         ///< the projectile fired per shot
    int bullet_val = 1;                         ///< projectile gate: fires only while 1
    Ref<Transform> bullet_pos;                  ///< muzzle
    bool shoot_exception_bcoz_of_zarek = false; ///< fire whatever the animation state
    int bulet_y_min = 0;                        ///< yaw spread, degrees: [min, max)
    int bulet_y_max = 0;
    int bulet_x_min = 0;                        ///< pitch spread, degrees: [-min, -max)
    int bulet_x_max = 0;

    static constexpr float kFirstVolley = 2.0f;    ///< s after it first runs
    static constexpr float kVolleyPeriod = 0.4f;   ///< s between volley checks
    static constexpr const char* kShootingState = "shooting_standing";
    static constexpr float kProjectileLife = 2.0f; ///< s a projectile flies before it is removed
    static constexpr float kWarmUpDelay = 0.5f;    ///< s after he first runs: the ready copy is built
    static constexpr const char* kRackName = "ReadyShot";  ///< switched-off holder of the ready copy

    void Start() override;
    void OnDisable() override;

    /// One volley check: a projectile if standing to shoot, another if forced to.
    void shoot();
    /// Builds the ready copy of the projectile (put away until the first shot).
    void WarmUp();

    static void Reflect(ClassBuilder<gun_shooting_enemy>& c);

private:
    void FireOne();
    bool ActorAlive() const;
    /// A projectile at the muzzle with `rotation`: the ready copy while there is one.
    GameObject* Shot(const Quaternion& rotation);

    Ref<DamageManager> health_;  // the actor's health, found when it first runs
    Ref<Animator> anim_;         // the actor's animator, found when it first runs
    Ref<GameObject> ready_;      // a projectile built ahead and put away, for the first shot
};

}  // namespace sniper
