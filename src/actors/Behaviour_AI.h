#pragma once
// The behaviour controller of every moving actor of a mission: guards, targets, civilians,
// drivers, vehicles, flying enemies and zombies. It holds the actor's locomotion state as a
// few flags, walks the navigation agent around a loop of waypoints, and offers short
// argument-less commands (run, walk, sneak, take cover, panic, halt, wait for the bullet,
// shoot, die) that the mission-wide broadcasts, the level scripts, the health component and
// the zombie mode call by name. Each command sets flags, an agent speed and a few animator
// parameters; the animator graph turns the parameters into a pose.
//
// Apart from advancing waypoints and the cover-and-fire cycle it decides nothing itself.
// Deactivating it (a death disables it) drops every scheduled call: muzzle blinking, the
// cover cycle and pending halts.

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class GameObject;

class Behaviour_AI : public Component {
public:
    // --- route ---------------------------------------------------------------------------
    std::vector<Ref<Transform>> points;  ///< patrol waypoints, visited in order and looped
    int destPoint = 0;                   ///< index of the next waypoint to head for
    Ref<NavMeshAgent> agent;             ///< found on the same object at wake
    Ref<Animator> anim;                  ///< the actor's animator; may be absent

    // --- locomotion state (idle, run, walk, walk_slow may be preset) ------------------------
    bool idle = false;
    bool death = false;
    bool run = false;
    bool scared = false;
    bool walk = false;
    bool walk_slow = false;
    bool goback = false;           ///< going back: no waypoint is taken while set; never cleared here
    bool wait_for_bullet = false;  ///< frozen while the decisive bullet flies

    // --- capabilities, read by the mission-wide broadcasts ------------------------------------
    bool can_run = false;
    bool can_getscared = false;
    bool can_walk = false;
    bool car_drive = false;      ///< a driven car: speed 12 at wake
    bool can_shoot = false;
    bool can_die_with_passive = false;
    bool can_go_back = false;
    bool can_fly = false;
    bool it_is_vehicle = false;  ///< a vehicle on the agent: speed 9 (3 with isOverRideSpeed) at wake

    // --- posture and gait (applied at wake when preset) ---------------------------------------
    bool crouch_sneak = false;
    bool sneak_wall_walk = false;
    bool sneak_wall_walk_mirror = false;
    bool cover_idle_90 = false;
    bool cover_idle_180 = false;
    bool move_to_cover_point = false;  ///< set while running to the cover point
    bool zombie_crawl = false;
    bool zombie_run = false;
    bool keep_nav_agent_off = false;   ///< the mission start leaves this actor's agent disabled

    // --- weapons and places -------------------------------------------------------------------
    Ref<GameObject> gun_mine;              ///< the actor's weapon; its first child is the muzzle flash
    Ref<GameObject> gun_mine_2;            ///< a second weapon swapped in by shoot_at_player_fun2
    Ref<GameObject> cover_point_location;  ///< where move_to_cover_point_fun sends the actor
    TemplateRef projectile;                ///< scene data; nothing here fires it
    Ref<GameObject> indicator;             ///< scene data; nothing here reads it
    float overRideSpeed = 0.0f;            ///< running speed instead of 3 when isOverRideSpeed, m/s
    bool isOverRideSpeed = false;
    float halt_speed = 0.0f;               ///< agent speed saved by halt_in_zombie_level, m/s

    // --- lifecycle ----------------------------------------------------------------------------
    void Awake() override;
    void Update() override;

    // --- locomotion -----------------------------------------------------------------------------
    void idle_fun();
    void run_fun();
    void walk_fun();
    void walk_slow_fun();
    void crouch_sneak_fun();
    void sneak_wall_walk_fun();
    void sneak_wall_walk_mirror_fun();
    void cover_idle_90_fun();
    void cover_idle_180_fun();
    void zombie_crawl_fun();
    void zombie_runner_fun();
    void take_cover_enemy();
    void panic_fun();
    void goback_fun();
    void move();
    void wait_for_bullet_fun();

    // --- stopping ---------------------------------------------------------------------------------
    void halt_every_one();
    void halt_invoke();
    void halt_car();
    void halt_not_car();
    void halt_position_only();
    void halt_in_zombie_level();
    void unhalt_in_zombie_level();

    // --- combat and death -----------------------------------------------------------------------
    void shoot_at_player();
    void shoot_at_player_fun2();
    void OnMuzzle();
    void OffMuzzle();
    void ShootOn();
    void ShootOff();
    void move_to_cover_point_fun();
    void gotocoverpoint();
    void shooting_enemy();
    void shooting_cover_enemy();
    void got_hit();
    void death_fun();
    void death_fun_zombie();
    void passive_enemy_death_fun();
    void death_target_with_passive_fun();
    void death_target_with_passive_fun_invoke();
    void zombie_hit_fun();
    void bullet_projectile() {}

    // --- waypoints --------------------------------------------------------------------------------
    void GotoNextPoint();
    void GotoPrevPoint();

    /// The animator's float that mirrors the gait speed a command gives the actor, so that
    /// the graph can tell a slow walk from a walk ("Walk" is set by both).
    static constexpr const char* kMoveSpeedParameter = "MoveSpeed";

    static void Reflect(ClassBuilder<Behaviour_AI>& c);

private:
    void SetSpeed(float speed);       // agent speed, when there is an agent
    void SetGaitSpeed(float speed);   // agent speed, mirrored to the animator's MoveSpeed
    void SetAnimBool(const char* name, bool value);
    void ClearAnimBool(const char* name);  // sets false only when it is true
    void EnableAnimator(bool enabled);
    void SetFlash(bool on);
    void LookAtPlayer();
    void StopWalkingFlags();          // idle, run, walk, walk_slow off
    void PassiveDeath();
    bool AgentLive() const;
};

}  // namespace sniper
