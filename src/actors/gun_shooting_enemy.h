#pragma once
// A stationary rifleman that keeps spraying projectiles toward the player: from 2 seconds
// after it first runs, every 0.4 seconds it fires one projectile from its muzzle while its
// animator is in the "shooting_standing" state (and one more when the designer forced
// firing whatever the animation), each at a random angle within the spread bounds. It
// stops firing once its actor is dead, holds its fire from the loss of the mission on and
// while its actor is frozen, and a deactivated rifleman never fires again.
//
// Each projectile's flight ends after a moment, so a long fight does not leave a cloud of
// them behind. Building a projectile costs a fight frame dearly (the very first copy most),
// so from half a second after he first runs, while the briefing is still up, he builds a
// rack of them, one every few frames, enough for all that fly at once: a shot takes one
// off the rack and, its flight over, it goes back there to be fired again. (Only when the
// rack is empty is one built on the spot, and it joins the rack after its flight.) When he
// is switched off, those still flying finish their flight and are removed.

#include <vector>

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
    static constexpr float kWarmUpDelay = 0.5f;    ///< s after he first runs: his projectiles are built
    static constexpr float kWarmUpStep = 0.05f;    ///< s between two of them
    static constexpr int kRackSize = 7;            ///< projectiles built ahead: all that fly at once, and one spare
    static constexpr const char* kRackName = "ReadyShots";  ///< switched-off holder of the ready ones

    void Start() override;
    void OnDisable() override;

    /// One volley check: a projectile if standing to shoot, another if forced to.
    void shoot();
    /// Builds one more projectile for the rack, until it holds `kRackSize`.
    void WarmUp();

    static void Reflect(ClassBuilder<gun_shooting_enemy>& c);

private:
    void FireOne();
    bool ActorAlive() const;
    bool HoldsFire() const;
    /// A projectile at the muzzle with `rotation`: one off the rack while there is one.
    GameObject* Shot(const Quaternion& rotation);
    /// Puts the projectiles whose flight is over back on the rack.
    void Recycle();
    Transform* Rack();

    Ref<DamageManager> health_;  // the actor's health, found when it first runs
    Ref<Animator> anim_;         // the actor's animator, found when it first runs
    struct Flight {
        Ref<GameObject> shot;
        double until = 0;  // game time its flight ends
    };
    Ref<GameObject> rack_;                 // switched off: what hangs on it sleeps
    std::vector<Ref<GameObject>> ready_;   // projectiles on the rack
    std::vector<Flight> flying_;           // projectiles in flight
};

}  // namespace sniper
