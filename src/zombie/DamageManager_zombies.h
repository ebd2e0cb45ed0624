#pragma once
// The health of a zombie or a giant. A zombie is never destroyed: at 0 health it plays its
// death (or not, the first time, when the designer left `no_ragdoll` clear), and a second
// later it adds its seconds to the countdown, is parked inactive at its home point and
// waits for the zombie game to send it back in. A giant comes back with 1500 health and
// hands the giant countdown its next delay.

#include <vector>

#include "actors/Behaviour_AI.h"
#include "platform/audio/AudioClipRef.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Slider.h"

namespace sniper {

class DamageManager_zombies : public Component {
public:
    static constexpr int kHealth = 100;          ///< health a zombie comes back with
    static constexpr int kGiantHealth = 1500;    ///< health a giant comes back with
    static constexpr int kGiantDelay = 60;       ///< seconds to the next giant after a giant's death
    static constexpr int kHeadSuffix = 2;        ///< a head hit: five times the points
    static constexpr int kHeadMultiplier = 5;
    static constexpr float kDeathDelay = 1.0f;   ///< death → parked, s
    static constexpr float kCharge = 0.125f;     ///< mortar charge per death
    static constexpr float kPopupTime = 2.0f;    ///< the giant-killed pop-up, s

    std::vector<TemplateRef> deadbody;   ///< only its length counts: it bounds the death index
    std::vector<AudioClipRef> hitsound;  ///< designer value, not read
    int hp = kHealth;                    ///< 0 or less is dead
    int Score = 10;                      ///< points reported to the kill score at death
    float distancedamage = 0.0f;         ///< distance of the last hit, units
    bool flag = false;                   ///< set when it first runs
    bool dead_flag = false;              ///< set at the first death, never cleared
    Ref<GameObject> init_point;          ///< where it is parked while dead
    int my_death_points = 0;             ///< designer value, not read
    int my_time = 0;                     ///< seconds its death adds to the countdown
    float my_speed = 0.0f;               ///< agent speed when it first ran, restored after each death
    float timer = 0.0f;                  ///< seconds since the first death (the zombie game counts it)
    bool zombie_crawl = false;           ///< gait, copied from the controller when it first runs
    bool zombie_run = false;
    bool thisismonster = false;          ///< a giant
    int giant_generate_timer = 0;        ///< giants: delay until the next giant, s
    bool ZombieBucher_Boss2 = false;     ///< this giant also drives the second health bar
    Ref<Slider> health_bar, health_bar_Boss2;
    bool no_ragdoll = false;             ///< the death plays the death animation; set again after each death
    bool has_indicaor = false;           ///< designer value, not read
    bool has_rigidbody = false;          ///< gravity comes on at the death

    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// A hit at `distance` units; the dead take nothing.
    void ApplyDamage(int damage, const Vector3& velocity, float distance);
    /// The same, and the death at once (with `suffix`) when health runs out.
    void ApplyDamage(int damage, const Vector3& velocity, float distance, int suffix);

    void Dead(int suffix);
    void AfterDead(int suffix);
    void death_delay();
    void giant_gen_timer_fun();
    void InvokeObj();

    /// The gait of the controller, put back on each return to the field.
    void ReapplyGait();
    static void Reflect(ClassBuilder<DamageManager_zombies>& c);

private:
    int deaths_pending_ = 0;  // deaths whose one-second delay has not run yet
    void GiantDown();
    void ShowHealth(int value);
};

}  // namespace sniper
