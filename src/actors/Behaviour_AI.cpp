/*
 * Turns each command into flags, an agent speed and animator parameters, and lets Update act on
 * the flags: a gait flag opens the waypoint branch, while `goback` and `move_to_cover_point` close
 * it. Awake runs preset gaits and postures through the same commands that later orders use. Timed
 * behaviour is built from methods that schedule each other by name, OnMuzzle with OffMuzzle and
 * shooting_enemy with shooting_cover_enemy, so a link that returns early ends its chain. The agent
 * and the animator may both be missing, which the small helpers at the top absorb.
 */
#include "actors/Behaviour_AI.h"

#include "actors/FlyingEnemy.h"
#include "mission/mission_briefing_script.h"
#include "platform/object/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"

SNIPER_COMPONENT(sniper::Behaviour_AI)

namespace sniper {

namespace {
// Agent speeds of the commands, m/s.
constexpr float kRunSpeed = 3.0f;
constexpr float kWalkSpeed = 1.8f;
constexpr float kSlowWalkSpeed = 0.5f;
constexpr float kCrouchSneakSpeed = 1.5f;
constexpr float kWallSneakSpeed = 1.0f;
constexpr float kResumeSpeed = 1.0f;      // after the bullet camera, whatever the gait was
constexpr float kCarDriveSpeed = 12.0f;
constexpr float kVehicleSpeed = 9.0f;
constexpr float kSlowVehicleSpeed = 3.0f;
constexpr float kNotCarHaltSpeed = 9.0f;  // the "halt" that lets a non-car vehicle drive on

// Distances along the path, m.
constexpr float kWaypointReached = 0.5f;
constexpr float kCoverReached = 0.2f;

// Delays, s of game time.
constexpr float kHaltDelay = 4.0f;
constexpr float kFirstFlashDelay = 1.0f;
constexpr float kFlashBlink = 0.15f;
constexpr float kCoverPointRetarget = 1.0f;
constexpr float kCoverBeforeFiring = 2.0f;
constexpr float kFiring = 2.0f;
constexpr float kBehindCover = 4.0f;
constexpr float kPassiveDeathDelay = 1.5f;

constexpr int kPassiveDeathChild = 3;  // the corpse extra shown by a scripted death

// A null or childless object gives nullptr, so SetFlash passes over a weapon that has no flash.
GameObject* FirstChild(GameObject* go) {
    return go && go->transform()->childCount() > 0 ? go->transform()->GetChild(0)->gameObject() : nullptr;
}

/// The player rig of the mission briefing, or nullptr while there is no briefing.
GameObject* BriefingPlayer() {
    return mission_briefing_script::instance ? mission_briefing_script::instance->player.get() : nullptr;
}
}  // namespace

// --- helpers -------------------------------------------------------------------------------

void Behaviour_AI::SetSpeed(float speed) {
    // Leaves MoveSpeed alone: a command that stops the actor through this helper keeps the last
    // gait's value in the animator, and the pose has to come from the bools.
    if (agent) agent->speed = speed;
}

void Behaviour_AI::SetGaitSpeed(float speed) {
    SetSpeed(speed);
    if (agent && anim) anim->SetFloat(kMoveSpeedParameter, speed);
}

void Behaviour_AI::SetAnimBool(const char* name, bool value) {
    if (anim) anim->SetBool(name, value);
}

void Behaviour_AI::ClearAnimBool(const char* name) {
    if (anim && anim->GetBool(name)) anim->SetBool(name, false);
}

void Behaviour_AI::EnableAnimator(bool enabled) {
    if (anim) anim->SetEnabled(enabled);
}

void Behaviour_AI::SetFlash(bool on) {
    if (GameObject* flash = FirstChild(gun_mine)) flash->SetActive(on);
}

void Behaviour_AI::LookAtPlayer() {
    if (GameObject* player = BriefingPlayer()) transform()->LookAt(player->transform());
}

void Behaviour_AI::StopWalkingFlags() {
    idle = run = walk = walk_slow = false;
}

// Tells an agent that is switched on from one that merely exists. Speed is written to either kind,
// but Update reads the path of a live one only.
bool Behaviour_AI::AgentLive() const { return agent && agent->IsActiveAndEnabled(); }

// --- lifecycle ----------------------------------------------------------------------------

void Behaviour_AI::Awake() {
    // Fetched before the presets below, since their speeds would otherwise be lost. The animator
    // is not looked up here; it has to be set from outside.
    agent = GetComponent<NavMeshAgent>();

    // Presets in this order: each command clears flags tested after it, so idle beats run,
    // run beats walk, walk beats slow walk, and a crouch-sneak suppresses both wall-sneaks.
    if (idle) idle_fun();
    if (run) run_fun();
    if (walk) walk_fun();
    if (walk_slow) walk_slow_fun();
    // Written after the gaits, so a vehicle speed replaces theirs: with walk and car_drive preset
    // the agent gets 1.8, then 12, and it_is_vehicle on top makes it 9. The postures further down
    // can replace it once more.
    if (car_drive) SetSpeed(kCarDriveSpeed);
    if (it_is_vehicle) SetSpeed(isOverRideSpeed ? kSlowVehicleSpeed : kVehicleSpeed);
    if (crouch_sneak) crouch_sneak_fun();
    if (sneak_wall_walk) sneak_wall_walk_fun();
    if (sneak_wall_walk_mirror) sneak_wall_walk_mirror_fun();
    if (cover_idle_90) cover_idle_90_fun();
    if (cover_idle_180) cover_idle_180_fun();
    // The zombie gaits come last and clear idle, run, walk and walk_slow, but they set no speed,
    // so the one chosen above stays.
    if (zombie_crawl) zombie_crawl_fun();
    if (zombie_run) zombie_runner_fun();
}

void Behaviour_AI::Update() {
    // The zombie flags are not in this list, so zombie_crawl or zombie_run alone takes no
    // waypoints. The pending test below matters because the distance left says nothing useful
    // while a path is still being worked out, and points could be skipped.
    const bool moving = run || walk || walk_slow || car_drive || it_is_vehicle || crouch_sneak || sneak_wall_walk ||
                        sneak_wall_walk_mirror;
    // A fresh agent has no path (0 left), so the first frame heads for the first waypoint.
    if (moving && !goback && !move_to_cover_point && AgentLive() && !agent->pathPending() &&
        agent->remainingDistance() < kWaypointReached)
        GotoNextPoint();

    // At the cover point the actor ducks behind it and starts the cover-and-fire cycle.
    // Only a planned path counts: an agent switched on after the order has none until
    // gotocoverpoint gives it the destination again.
    if (move_to_cover_point && AgentLive() && agent->hasPath() && !agent->pathPending() &&
        agent->remainingDistance() < kCoverReached) {
        // Cleared first, so that one order starts one cycle. take_cover_enemy then drops the run
        // flag set by the order; were it left on, the next frame would find the actor within 0.5
        // of its goal and send it off to a waypoint.
        move_to_cover_point = false;
        take_cover_enemy();
    }
}

// --- waypoints ------------------------------------------------------------------------------

void Behaviour_AI::GotoNextPoint() {
    // `destPoint` names the point to take now and is moved on afterwards: with three points and
    // index 2, the actor heads for point 2 and 0 is stored. An empty entry sets no destination but
    // still advances the index, so a later call gets past it.
    if (points.empty()) return;
    const int count = static_cast<int>(points.size());
    if (destPoint < 0 || destPoint >= count) destPoint = 0;  // a designer index past the route starts it over
    if (agent && points[destPoint]) agent->SetDestination(points[destPoint]->position());
    destPoint = (destPoint + 1) % count;
}

void Behaviour_AI::GotoPrevPoint() {
    if (points.empty()) return;
    const int count = static_cast<int>(points.size());
    // Mirrors GotoNextPoint: an index out of range starts from the last point, and the step after
    // it goes down. With three points and index 0, the actor heads for point 0 and 2 is stored.
    if (destPoint < 0 || destPoint >= count) destPoint = count - 1;
    if (agent && points[destPoint]) agent->SetDestination(points[destPoint]->position());
    destPoint = destPoint == 0 ? count - 1 : destPoint - 1;
}

// --- locomotion -------------------------------------------------------------------------------

void Behaviour_AI::idle_fun() {
    walk = walk_slow = run = false;
    idle = true;
    // With an animator, idling also calls off a run to the cover point, so Update will not start
    // the cover cycle on arrival.
    if (anim) move_to_cover_point = false;
    // Only the speed goes to zero; the agent's destination is not touched here, so a later gait
    // can pick the journey up again.
    SetSpeed(0.0f);
    SetAnimBool("Run", false);
    SetAnimBool("Walk", false);
    SetAnimBool("sneak_wall_walk_mirror", false);
    SetAnimBool("cover_idle_180", false);
    SetAnimBool("Rifle Idle", true);
    SetAnimBool("crouch_idle", true);
    SetAnimBool("Idle", true);
}

void Behaviour_AI::run_fun() {
    // A dead actor ignores the order, so a broadcast that still reaches it cannot set it running.
    if (death) return;
    idle = walk = walk_slow = wait_for_bullet = false;
    run = true;
    // The override flag means something else here than in Awake: a vehicle gets the fixed 3, a
    // runner gets its own `overRideSpeed`, which at the default 0 leaves it running on the spot.
    SetGaitSpeed(isOverRideSpeed ? overRideSpeed : kRunSpeed);
    // halt_invoke and halt_in_zombie_level switch the animator off; without this the actor would
    // slide along in a frozen pose.
    EnableAnimator(true);
    for (const char* p : {"Walk", "cover_idle_90", "cover_idle_180", "Pistol Ready", "sneak_wall_walk_mirror", "Praying"})
        ClearAnimBool(p);
    SetAnimBool("Run", true);
}

void Behaviour_AI::walk_fun() {
    if (death) return;
    idle = run = walk_slow = false;
    walk = true;
    SetGaitSpeed(kWalkSpeed);
    for (const char* p : {"Rifle Idle", "Sniper Idle", "Stand", "Idle"}) SetAnimBool(p, false);
    SetAnimBool("Walk", true);
}

void Behaviour_AI::walk_slow_fun() {
    // No death test and the walk flag kept: level scripts rely on both.
    idle = run = false;
    walk_slow = true;
    SetGaitSpeed(kSlowWalkSpeed);
    for (const char* p : {"Rifle Idle", "Sniper Idle", "Stand", "Idle"}) SetAnimBool(p, false);
    SetAnimBool("Walk", true);
}

void Behaviour_AI::crouch_sneak_fun() {
    // Clearing both wall-sneak flags here is what makes a crouch-sneak win over them in Awake,
    // which tests them afterwards.
    idle = run = walk = walk_slow = wait_for_bullet = sneak_wall_walk_mirror = sneak_wall_walk = false;
    crouch_sneak = true;
    SetGaitSpeed(kCrouchSneakSpeed);
    EnableAnimator(true);
    for (const char* p : {"sneak_wall_walk", "sneak_wall_walk_mirror", "cover_idle_90"}) ClearAnimBool(p);
    SetAnimBool("crouch_sneak", true);
}

void Behaviour_AI::sneak_wall_walk_fun() {
    idle = run = walk = walk_slow = wait_for_bullet = crouch_sneak = false;
    sneak_wall_walk = true;
    SetGaitSpeed(kWallSneakSpeed);
    EnableAnimator(true);
    ClearAnimBool("crouch_sneak");
    SetAnimBool("sneak_wall_walk", true);
}

void Behaviour_AI::sneak_wall_walk_mirror_fun() {
    idle = run = walk = walk_slow = wait_for_bullet = crouch_sneak = false;
    sneak_wall_walk_mirror = true;
    SetGaitSpeed(kWallSneakSpeed);
    EnableAnimator(true);
    ClearAnimBool("crouch_sneak");
    SetAnimBool("sneak_wall_walk_mirror", true);
}

void Behaviour_AI::cover_idle_90_fun() {
    idle = run = walk = walk_slow = wait_for_bullet = crouch_sneak = sneak_wall_walk = false;
    cover_idle_90 = true;
    // Not mirrored to MoveSpeed, as this is a pose and not a gait. Clearing the gait flags as well
    // keeps them from drawing new waypoints while the actor stands in cover.
    SetSpeed(0.0f);
    EnableAnimator(true);
    ClearAnimBool("crouch_sneak");
    ClearAnimBool("Run");
    SetAnimBool("cover_idle_90", true);
}

void Behaviour_AI::cover_idle_180_fun() {
    idle = run = walk = walk_slow = wait_for_bullet = crouch_sneak = sneak_wall_walk = false;
    cover_idle_180 = true;
    SetSpeed(0.0f);
    EnableAnimator(true);
    ClearAnimBool("crouch_sneak");
    ClearAnimBool("Run");
    SetAnimBool("cover_idle_180", true);
}

void Behaviour_AI::zombie_crawl_fun() {
    // Takes the actor off the waypoint loop as far as these four flags drive it. Speed and
    // destination stay as they are, so a crawling zombie moves only as fast as the agent was
    // already set.
    StopWalkingFlags();
    zombie_crawl = true;
    for (const char* p : {"Idle", "Run", "Walk", "Rifle_Idle"}) ClearAnimBool(p);
    SetAnimBool("zombie_crawl", true);
}

void Behaviour_AI::zombie_runner_fun() {
    StopWalkingFlags();
    zombie_run = true;
    for (const char* p : {"Idle", "Run", "Walk", "Rifle_Idle"}) ClearAnimBool(p);
    SetAnimBool("zombie_run", true);
}

void Behaviour_AI::take_cover_enemy() {
    StopWalkingFlags();
    // Without an animator nothing is scheduled, so such an actor stays at its cover point and
    // never enters the firing cycle from here.
    if (!anim) return;
    for (const char* p : {"Idle", "Run", "Walk", "Rifle_Idle"}) ClearAnimBool(p);
    anim->SetBool("Cover", true);
    // Starts the cycle. Counted from arrival, the actor rises at 2 s, its flash lights at 3 s, it
    // ducks at 4 s and rises again at 8 s; from then on each round takes 6 s.
    Invoke("shooting_enemy", kCoverBeforeFiring);
}

void Behaviour_AI::panic_fun() {
    walk = walk_slow = run = false;
    SetSpeed(0.0f);
    if (!anim) return;
    anim->SetBool("Run", false);
    anim->SetBool("Walk", false);
    // The bool holds the nervous state, while the trigger below sets off the panic once for each
    // call.
    anim->SetBool("Nervous", true);
    anim->SetTrigger("panic_trig");
}

void Behaviour_AI::goback_fun() {
    run = true;
    // Keeps Update from handing out waypoints although `run` is set. No destination is chosen
    // here, so the actor runs to wherever the agent is already heading.
    goback = true;
    SetGaitSpeed(kRunSpeed);
    SetAnimBool("Run", true);
}

void Behaviour_AI::move() {
    wait_for_bullet = false;
    // The dead get no speed back, but their animator is released below all the same, so a pose
    // frozen by wait_for_bullet_fun can play on.
    if (!death) SetGaitSpeed(kResumeSpeed);
    if (anim) anim->speed = 1.0f;
}

void Behaviour_AI::wait_for_bullet_fun() {
    wait_for_bullet = true;
    // The gait flags are kept, so Update goes on with the route once move() restores a speed.
    SetSpeed(0.0f);
    if (anim) anim->speed = 0.0f;  // frozen in mid-pose while the bullet flies
    if (auto* flying = GetComponent<FlyingEnemy>()) flying->SetEnabled(false);
    // A kinematic body is no longer moved by gravity or collisions, so a falling or pushed actor
    // holds still too.
    if (auto* body = GetComponent<Rigidbody>()) body->isKinematic = true;
}

// --- stopping ---------------------------------------------------------------------------------

void Behaviour_AI::halt_every_one() { Invoke("halt_invoke", kHaltDelay); }

void Behaviour_AI::halt_invoke() {
    // Without this Update would go on choosing waypoints for a halted walker or runner.
    StopWalkingFlags();
    SetSpeed(0.0f);
    EnableAnimator(false);  // the actor freezes where it stands
}

// `car_drive` stays set and the destination stays with the agent, so giving the speed back is
// enough to drive on.
void Behaviour_AI::halt_car() { SetSpeed(0.0f); }

// Equal to the normal wake speed of a vehicle: one at 9 notices nothing, while one slowed to 3
// speeds up to 9.
void Behaviour_AI::halt_not_car() { SetSpeed(kNotCarHaltSpeed); }

void Behaviour_AI::halt_position_only() { SetSpeed(0.0f); }

void Behaviour_AI::halt_in_zombie_level() {
    StopWalkingFlags();
    // Must come before the speed is zeroed, or 0 would be saved. For the same reason halts and
    // unhalts have to alternate: a second halt in a row saves the 0 left by the first.
    if (agent) halt_speed = agent->speed;
    SetSpeed(0.0f);
    EnableAnimator(false);
}

void Behaviour_AI::unhalt_in_zombie_level() {
    // Restores speed and animation, not the four gait flags the halt cleared. zombie_crawl and
    // zombie_run were never cleared, so a zombie carries on in its own gait.
    SetSpeed(halt_speed);
    EnableAnimator(true);
}

// --- combat -----------------------------------------------------------------------------------

void Behaviour_AI::shoot_at_player() {
    // Turns the actor once, when the order comes; Update does not follow the player afterwards.
    // Without a briefing the actor keeps its facing.
    LookAtPlayer();
    ClearAnimBool("Rifle Idle");
    // One blink chain per actor: a second order to fire keeps the running one in step.
    if (!IsInvoking("OnMuzzle") && !IsInvoking("OffMuzzle")) Invoke("OnMuzzle", kFirstFlashDelay);
    SetAnimBool("Shoot", true);
    SetSpeed(0.0f);
}

void Behaviour_AI::shoot_at_player_fun2() {
    LookAtPlayer();
    // Only an actor with both weapons stops and swaps them; one with a single weapon keeps its
    // gait and fires on the move.
    if (gun_mine && gun_mine_2) {
        if (agent) {
            walk = walk_slow = false;
            SetAnimBool("Walk", false);
            run = false;
            SetSpeed(0.0f);
        }
        gun_mine->SetActive(false);
        gun_mine_2->SetActive(true);
    }
    // While the blinking runs, one of the two calls is pending, OffMuzzle when the flash is lit
    // and OnMuzzle when it is dark. Testing just one would let a repeated order start a second
    // chain half of the time.
    if (!IsInvoking("OnMuzzle") && !IsInvoking("OffMuzzle")) Invoke("OnMuzzle", kFirstFlashDelay);
    SetAnimBool("Shoot", true);
}

void Behaviour_AI::OnMuzzle() {
    if (!gun_mine) return;
    SetFlash(true);
    // The pair repeats every 0.3 s: after an order at 0 s the flash is lit from 1.00 to 1.15, dark
    // until 1.30, then lit again. It goes on until the weapon is gone or the scheduled calls are
    // dropped.
    Invoke("OffMuzzle", kFlashBlink);
}

void Behaviour_AI::OffMuzzle() {
    if (!gun_mine) return;
    SetFlash(false);
    Invoke("OnMuzzle", kFlashBlink);
}

// A steady flash for the cover cycle: unlike OnMuzzle it schedules nothing, and
// shooting_cover_enemy puts it out.
void Behaviour_AI::ShootOn() { SetFlash(true); }

void Behaviour_AI::ShootOff() { SetFlash(false); }

void Behaviour_AI::move_to_cover_point_fun() {
    // Set even when the agent is still off: it holds back the waypoints and lets Update recognise
    // the arrival once the agent is live and has a path.
    move_to_cover_point = true;
    if (AgentLive()) {
        for (const char* p : {"Walk", "cover_idle_180", "cover_idle_90", "crouch_sneak", "sneak_wall_walk_mirror"})
            ClearAnimBool(p);
        if (cover_point_location) agent->SetDestination(cover_point_location->transform()->position());
        run_fun();
    }
    // Comes after run_fun so that 3 also replaces an override speed, and stands outside the test
    // so that an agent still switched off has its speed ready.
    SetGaitSpeed(kRunSpeed);
    // Once more a second later: the mission start may only then have enabled the agent.
    Invoke("gotocoverpoint", kCoverPointRetarget);
}

void Behaviour_AI::gotocoverpoint() {
    // Reads the position afresh, so a cover point that moved within the second is still met. For
    // an actor already on its way this merely repeats the order.
    if (cover_point_location && agent) agent->SetDestination(cover_point_location->transform()->position());
}

void Behaviour_AI::shooting_enemy() {
    // Returning without scheduling ends the cycle for good; an actor that is activated again needs
    // a new take_cover_enemy to resume it.
    if (!gameObject()->activeInHierarchy()) return;
    if (anim) {
        anim->SetBool("Cover", false);
        anim->SetBool("Shoot", true);
        if (gun_mine) Invoke("ShootOn", kFirstFlashDelay);
    }
    Invoke("shooting_cover_enemy", kFiring);
}

void Behaviour_AI::shooting_cover_enemy() {
    if (!gameObject()->activeInHierarchy() || !anim) return;
    anim->SetBool("Cover", true);
    anim->SetBool("Shoot", false);
    // ShootOn came 1 s after rising and this comes at 2 s, so the flash is lit for one second in
    // each round.
    if (gun_mine) SetFlash(false);
    Invoke("shooting_enemy", kBehindCover);
}

void Behaviour_AI::got_hit() {
    if (anim) anim->SetTrigger("Hit");
}

// --- death ------------------------------------------------------------------------------------

void Behaviour_AI::death_fun() {
    // An actor that cannot shoot keeps its `gun_mine` visible.
    if (can_shoot && gun_mine) gun_mine->SetActive(false);
    // A halt may have switched the animator off, and a dead actor must not stay frozen in the
    // halted pose.
    EnableAnimator(true);
    idle = false;
    death = true;
    // `can_run` goes along with the gaits, as it is one of the capabilities the broadcasts read;
    // `death` itself makes run_fun and walk_fun refuse.
    can_run = run = scared = walk = walk_slow = false;
    if (can_fly) SetAnimBool("fly", false);
    SetSpeed(0.0f);
    // Takes the body's own box and capsule out of collisions and hit tests. Colliders on child
    // objects are not touched.
    if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
    if (auto* capsule = GetComponent<CapsuleCollider>()) capsule->SetEnabled(false);
    // Disabling drops every scheduled call (blinking, cover cycle, halts) and the waypoints.
    SetEnabled(false);
}

void Behaviour_AI::death_fun_zombie() {
    if (can_shoot && gun_mine) gun_mine->SetActive(false);
    EnableAnimator(true);
    idle = false;
    // Nothing in this class resets this flag, so reusing the zombie means clearing it first; until
    // then run_fun and walk_fun do nothing.
    death = true;
    can_run = run = scared = walk = walk_slow = false;
    if (can_fly) {
        SetAnimBool("fly", false);
        EnableAnimator(false);
    }
    if (anim) anim->SetTrigger("die");
    SetSpeed(0.0f);
    // Stays enabled: the zombie is recycled.
}

void Behaviour_AI::PassiveDeath() {
    // Shared by the immediate and the delayed scripted death. The component stays enabled, so
    // scheduled calls are not dropped here as they are in death_fun.
    death = true;
    SetSpeed(0.0f);
    SetAnimBool("Die", true);
    Transform* t = transform();
    // Children count from 0, so index 3 is the fourth child and an actor with three or fewer shows
    // no extra.
    if (t->childCount() > kPassiveDeathChild) t->GetChild(kPassiveDeathChild)->gameObject()->SetActive(true);
}

void Behaviour_AI::passive_enemy_death_fun() { PassiveDeath(); }

void Behaviour_AI::death_target_with_passive_fun() {
    // The actor goes on as before for 1.5 s, and disabling it in that time cancels this death.
    Invoke("death_target_with_passive_fun_invoke", kPassiveDeathDelay);
}

void Behaviour_AI::death_target_with_passive_fun_invoke() { PassiveDeath(); }

void Behaviour_AI::zombie_hit_fun() {
    StopWalkingFlags();
    // Both gait flags go, so after the attack the zombie needs a fresh crawl or run order.
    zombie_crawl = zombie_run = false;
    SetSpeed(0.0f);
    for (const char* p : {"zombie_run", "zombie_crawl", "zombie_walk"}) ClearAnimBool(p);
    // Starts the attack pose in place of the gaits just cleared. Nothing in this class sets the
    // bool back to false.
    if (anim && !anim->GetBool("zombie_attack")) anim->SetBool("zombie_attack", true);
}

// --- reflection -------------------------------------------------------------------------------

void Behaviour_AI::Reflect(ClassBuilder<Behaviour_AI>& c) {
    // The strings are the names by which scene data and Invoke reach the members, so renaming a
    // scheduled method means changing its entry here and each Invoke that uses it. PassiveDeath is
    // not listed; it is reached by name through its two callers.
    c.Field("points", &Behaviour_AI::points)
        .Field("destPoint", &Behaviour_AI::destPoint)
        .Field("agent", &Behaviour_AI::agent)
        .Field("anim", &Behaviour_AI::anim)
        .Field("idle", &Behaviour_AI::idle)
        .Field("death", &Behaviour_AI::death)
        .Field("run", &Behaviour_AI::run)
        .Field("scared", &Behaviour_AI::scared)
        .Field("walk", &Behaviour_AI::walk)
        .Field("walk_slow", &Behaviour_AI::walk_slow)
        .Field("goback", &Behaviour_AI::goback)
        .Field("wait_for_bullet", &Behaviour_AI::wait_for_bullet)
        .Field("can_run", &Behaviour_AI::can_run)
        .Field("can_getscared", &Behaviour_AI::can_getscared)
        .Field("can_walk", &Behaviour_AI::can_walk)
        .Field("car_drive", &Behaviour_AI::car_drive)
        .Field("can_shoot", &Behaviour_AI::can_shoot)
        .Field("can_die_with_passive", &Behaviour_AI::can_die_with_passive)
        .Field("can_go_back", &Behaviour_AI::can_go_back)
        .Field("can_fly", &Behaviour_AI::can_fly)
        .Field("it_is_vehicle", &Behaviour_AI::it_is_vehicle)
        .Field("crouch_sneak", &Behaviour_AI::crouch_sneak)
        .Field("sneak_wall_walk", &Behaviour_AI::sneak_wall_walk)
        .Field("sneak_wall_walk_mirror", &Behaviour_AI::sneak_wall_walk_mirror)
        .Field("cover_idle_90", &Behaviour_AI::cover_idle_90)
        .Field("cover_idle_180", &Behaviour_AI::cover_idle_180)
        .Field("move_to_cover_point", &Behaviour_AI::move_to_cover_point)
        .Field("zombie_crawl", &Behaviour_AI::zombie_crawl)
        .Field("zombie_run", &Behaviour_AI::zombie_run)
        .Field("keep_nav_agent_off", &Behaviour_AI::keep_nav_agent_off)
        .Field("gun_mine", &Behaviour_AI::gun_mine)
        .Field("gun_mine_2", &Behaviour_AI::gun_mine_2)
        .Field("cover_point_location", &Behaviour_AI::cover_point_location)
        .Field("projectile", &Behaviour_AI::projectile)
        .Field("indicator", &Behaviour_AI::indicator)
        .Field("overRideSpeed", &Behaviour_AI::overRideSpeed)
        .Field("isOverRideSpeed", &Behaviour_AI::isOverRideSpeed)
        .Field("halt_speed", &Behaviour_AI::halt_speed)
        .Method("idle_fun", &Behaviour_AI::idle_fun)
        .Method("run_fun", &Behaviour_AI::run_fun)
        .Method("walk_fun", &Behaviour_AI::walk_fun)
        .Method("walk_slow_fun", &Behaviour_AI::walk_slow_fun)
        .Method("crouch_sneak_fun", &Behaviour_AI::crouch_sneak_fun)
        .Method("sneak_wall_walk_fun", &Behaviour_AI::sneak_wall_walk_fun)
        .Method("sneak_wall_walk_mirror_fun", &Behaviour_AI::sneak_wall_walk_mirror_fun)
        .Method("cover_idle_90_fun", &Behaviour_AI::cover_idle_90_fun)
        .Method("cover_idle_180_fun", &Behaviour_AI::cover_idle_180_fun)
        .Method("zombie_crawl_fun", &Behaviour_AI::zombie_crawl_fun)
        .Method("zombie_runner_fun", &Behaviour_AI::zombie_runner_fun)
        .Method("take_cover_enemy", &Behaviour_AI::take_cover_enemy)
        .Method("panic_fun", &Behaviour_AI::panic_fun)
        .Method("goback_fun", &Behaviour_AI::goback_fun)
        .Method("move", &Behaviour_AI::move)
        .Method("wait_for_bullet_fun", &Behaviour_AI::wait_for_bullet_fun)
        .Method("halt_every_one", &Behaviour_AI::halt_every_one)
        .Method("halt_invoke", &Behaviour_AI::halt_invoke)
        .Method("halt_car", &Behaviour_AI::halt_car)
        .Method("halt_not_car", &Behaviour_AI::halt_not_car)
        .Method("halt_position_only", &Behaviour_AI::halt_position_only)
        .Method("halt_in_zombie_level", &Behaviour_AI::halt_in_zombie_level)
        .Method("unhalt_in_zombie_level", &Behaviour_AI::unhalt_in_zombie_level)
        .Method("shoot_at_player", &Behaviour_AI::shoot_at_player)
        .Method("shoot_at_player_fun2", &Behaviour_AI::shoot_at_player_fun2)
        .Method("OnMuzzle", &Behaviour_AI::OnMuzzle)
        .Method("OffMuzzle", &Behaviour_AI::OffMuzzle)
        .Method("ShootOn", &Behaviour_AI::ShootOn)
        .Method("ShootOff", &Behaviour_AI::ShootOff)
        .Method("move_to_cover_point_fun", &Behaviour_AI::move_to_cover_point_fun)
        .Method("gotocoverpoint", &Behaviour_AI::gotocoverpoint)
        .Method("shooting_enemy", &Behaviour_AI::shooting_enemy)
        .Method("shooting_cover_enemy", &Behaviour_AI::shooting_cover_enemy)
        .Method("got_hit", &Behaviour_AI::got_hit)
        .Method("death_fun", &Behaviour_AI::death_fun)
        .Method("death_fun_zombie", &Behaviour_AI::death_fun_zombie)
        .Method("passive_enemy_death_fun", &Behaviour_AI::passive_enemy_death_fun)
        .Method("death_target_with_passive_fun", &Behaviour_AI::death_target_with_passive_fun)
        .Method("death_target_with_passive_fun_invoke", &Behaviour_AI::death_target_with_passive_fun_invoke)
        .Method("zombie_hit_fun", &Behaviour_AI::zombie_hit_fun)
        .Method("bullet_projectile", &Behaviour_AI::bullet_projectile)
        .Method("GotoNextPoint", &Behaviour_AI::GotoNextPoint)
        .Method("GotoPrevPoint", &Behaviour_AI::GotoPrevPoint);
}

}  // namespace sniper
