/*
 * Drives a mission's actors from its roster lists: it freezes them for the briefing, wakes them
 * afterwards, shows their markers and passes on orders such as run, panic, shoot or halt. Most
 * orders go through one helper that copies the list, finds each actor's controller and applies a
 * test, often being alive plus a per-actor permission, before giving the command. Freezing and
 * waking are a pair over the same level objects, animators, navigation agents and wheels, so a
 * change to one usually needs its match in the other. The stored mode and mission index decide
 * about markers and wheels.
 */
#include "mission/mission_initial_work.h"

#include "actors/Behaviour_AI.h"
#include "actors/Civilian.h"
#include "actors/DamageManager.h"
#include "actors/RotateTyre.h"
#include "core/StoredKeys.h"
#include "mission/MissionLinks.h"
#include "mission/mission_briefing_script.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/schedule/Routine.h"
#include "platform/store/StoredSettings.h"
#include "zombie/DamageManager_zombies.h"

SNIPER_COMPONENT(sniper::mission_initial_work)

namespace sniper {

namespace {

constexpr int kCampaignMode = 0;

Behaviour_AI* Controller(const Ref<GameObject>& actor) {
    // Gives null both for an empty handle and for an actor without a controller, so callers need
    // to test only the result.
    return actor ? actor->GetComponent<Behaviour_AI>() : nullptr;
}

/// Alive: the actor's health component reports hit points above 0. No health, not alive.
bool Alive(const GameObject& actor) {
    const DamageManager* health = actor.GetComponent<DamageManager>();
    // Zero hit points already count as dead.
    return health && health->hp > 0;
}

/// The zombie mode's health component on the actor, and whether it reports life.
const DamageManager_zombies* ZombieHealth(const GameObject& actor) { return actor.GetComponent<DamageManager_zombies>(); }

bool ZombieAlive(const DamageManager_zombies* health) { return health && health->hp > 0; }

/// The animator that poses the actor: its own, else its controller's, else one below it.
Animator* ActorAnimator(GameObject& actor) {
    // The order decides which animator is frozen and woken when an actor has several; both steps
    // use this lookup, so they reach the same one while the actor's components stay unchanged.
    if (auto* own = actor.GetComponent<Animator>()) return own;
    if (Behaviour_AI* ai = actor.GetComponent<Behaviour_AI>(); ai && ai->anim) return ai->anim.get();
    return actor.GetComponentInChildren<Animator>(true);
}

void SetAllActive(const std::vector<Ref<GameObject>>& objects, bool on) {
    for (const Ref<GameObject>& go : objects)
        if (go) go->SetActive(on);
}

/// Runs `command` on the controller of every entry of `actors` that `selected` accepts.
template <class Select, class Command>
void Broadcast(const std::vector<Ref<GameObject>>& actors, Select selected, Command command) {
    // A command may destroy or move actors; the handles in the list read empty then.
    const std::vector<Ref<GameObject>> roster = actors;
    for (const Ref<GameObject>& actor : roster) {
        // Looked up and tested just before each command, not for the whole list beforehand. An
        // actor destroyed by an earlier command is skipped, and one killed by it fails a test for
        // life. The controller check must come before the selection, which dereferences the actor.
        Behaviour_AI* ai = Controller(actor);
        if (ai && selected(*actor, *ai)) command(*ai);
    }
}

// The strolling passers-by flee when the square starts running or panicking.
void AlarmPassersBy() {
    // Found by tag rather than from the roster, so passers-by that no list mentions are alerted
    // too. A tagged object without a Civilian component is passed over.
    for (GameObject* person : GameObject::FindGameObjectsWithTag("Civilian"))
        if (Civilian* civilian = person->GetComponent<Civilian>()) civilian->AlertEnemy();
}

bool InCampaignWheelMission() {
    // The mode must be checked as well, because level_num can still hold the wheel mission's index
    // while another mode is played.
    return missionlinks::CurrentGameMode() == kCampaignMode &&
           Prefs().GetInt(keys::level_num) == mission_initial_work::kWheelMissionIndex;
}

}  // namespace

// --- lifecycle ------------------------------------------------------------------------------

void mission_initial_work::Awake() {
    // Published on waking, so other code can reach the roster of the current mission through it.
    instance = this;
    // The call goes by name, so the string must match the method name registered in Reflect.
    Invoke("SetTimeScale", kTimeFreezeDelay);
}

void mission_initial_work::OnDestroy() {
    // Cleared only while it still points here, so a mission that has since published itself keeps
    // its reference.
    if (instance.get() == this) instance.reset();
}

void mission_initial_work::SetTimeScale() {
    if (!isTimeScaleZero) return;
    // Only a briefing that is still being read freezes the scene; its start button thaws it.
    const mission_briefing_script* briefing = mission_briefing_script::instance.get();
    // The flag is read when the delay ends, not when it begins: if the briefing was over by then,
    // time keeps running. Without a briefing script there is nothing to freeze for.
    if (briefing && briefing->briefing_bool) Engine::Get().SetTimeScale(0.0f);
}

// --- the briefing -----------------------------------------------------------------------------

void mission_initial_work::initial_behaviours() {
    // Level objects are switched off whole, while the humans below stay active and visible with
    // their animation and navigation held.
    SetAllActive(objects_of_levels, false);
    for (const Ref<GameObject>& human : humans) {
        if (!human) continue;
        if (Animator* anim = ActorAnimator(*human)) anim->speed = kFrozenAnimatorSpeed;
        // Slowing the animator does not stop navigation, so the agent is disabled separately;
        // otherwise it could go on moving the actor.
        if (auto* agent = human->GetComponent<NavMeshAgent>()) agent->SetEnabled(false);
    }
    if (InCampaignWheelMission()) SetWheelsTurning(false);
    // Each of these two acts only when its own check flag is on for the mission.
    headshot_indicator_hide();
    agent_indicator_hide();
}

// Returns at once, and the actors wake only after kWakeDelay, so code that needs them moving must
// not rely on it right after this call.
void mission_initial_work::initial_behaviours_redo() { StartRoutine(WakeActors()); }

Routine mission_initial_work::WakeActors() {
    co_await WaitForSeconds(kWakeDelay);
    SetAllActive(objects_of_levels, true);
    // The list is read after the wait, so an actor destroyed in the meantime shows up as an empty
    // handle and is skipped.
    for (const Ref<GameObject>& human : humans) {
        if (!human) continue;
        // Set to 1 outright; the speed from before the freeze is not remembered.
        if (Animator* anim = ActorAnimator(*human)) anim->speed = 1.0f;
        const Behaviour_AI* ai = human->GetComponent<Behaviour_AI>();
        // The agent stays off only when a controller exists and asks for it. An actor without a
        // controller gets its agent back, since the inner test is then false.
        if (auto* agent = human->GetComponent<NavMeshAgent>(); agent && !(ai && ai->keep_nav_agent_off))
            agent->SetEnabled(true);
    }
    if (InCampaignWheelMission()) SetWheelsTurning(true);
}

void mission_initial_work::SetWheelsTurning(bool on) {
    // Either wheel may be unset or lack a RotateTyre; it is skipped and the other one is still
    // switched.
    for (const Ref<GameObject>& wheel : {tyrelvl17_1, tyrelvl17_2})
        if (auto* rotator = wheel ? wheel->GetComponent<RotateTyre>() : nullptr) rotator->SetEnabled(on);
}

void mission_initial_work::FillIndicators() {
    // Makes the two lists run in parallel, with indicator[i] belonging to humans[i], and replaces
    // whatever entries were there before.
    indicator.resize(humans.size());
    for (size_t i = 0; i < humans.size(); ++i) {
        const Ref<GameObject>& human = humans[i];
        // The marker has to be the actor's first child. For three humans of which the second has
        // no children, the list becomes marker, empty, marker; the empty slot keeps the positions
        // aligned and is skipped when the markers are switched.
        indicator[i] = human && human->transform()->childCount() > 0
                           ? Ref<GameObject>(human->transform()->GetChild(0)->gameObject())
                           : Ref<GameObject>();
    }
}

void mission_initial_work::indicator_work_fun() {
    // A mission without indicators leaves the list empty.
    if (indicator.empty()) return;
    // Filled before the checks below, so the list refers to the real markers even when this call
    // ends without showing them.
    FillIndicators();

    const int mode = missionlinks::CurrentGameMode();
    if (mode == missionlinks::kZombieMode) {
        // Any value other than 0 passes the first-mission test below, so in zombie mode only the
        // tutorial check can hold the markers back.
        level_ON = 1;
    } else {
        const keys::Key key = keys::SelectedKey(mode);
        // The index is 0-based: a stored 0 is the mode's first mission and shows no markers, while
        // 1 is the second and does. A mode without a key counts as 0 and shows none.
        level_ON = key ? Prefs().GetInt(key) : 0;
    }
    // A mode's first mission and the tutorial teach without markers.
    if (level_ON == 0 || Prefs().GetInt(keys::GameStates) == 0) return;
    SetAllActive(indicator, true);
}

void mission_initial_work::turn_on_indicator_for_tutorialvl1() {
    // Unlike indicator_work_fun, this ignores the mode, the mission index and the tutorial state,
    // and it fills the list even if it was empty.
    FillIndicators();
    SetAllActive(indicator, true);
}

void mission_initial_work::headshot_indicator_show() {
    // The same flag guards showing and hiding, so in a mission without it these markers stay as
    // the scene has them.
    if (show_headshot_indicator_check) SetAllActive(head_shot_indicators, true);
}

void mission_initial_work::headshot_indicator_hide() {
    if (show_headshot_indicator_check) SetAllActive(head_shot_indicators, false);
}

void mission_initial_work::agent_indicator_show() {
    // Follows the headshot markers' rule with its own flag, so a mission can use either kind
    // alone.
    if (show_agent_indicator_check) SetAllActive(agent_indicators, true);
}

void mission_initial_work::agent_indicator_hide() {
    if (show_agent_indicator_check) SetAllActive(agent_indicators, false);
}

// --- broadcasts -------------------------------------------------------------------------------

void mission_initial_work::run_fun() {
    // Actors that may not run, or are already dead, get no order.
    Broadcast(all_humans, [](const GameObject& a, const Behaviour_AI& ai) { return ai.can_run && Alive(a); },
              [](Behaviour_AI& ai) { ai.run_fun(); });
    // Happens whether or not anyone on the roster ran.
    AlarmPassersBy();
}

void mission_initial_work::panic_fun() {
    // Goes by can_getscared rather than can_run, so an actor may answer one alarm and ignore the
    // other.
    Broadcast(all_humans, [](const GameObject& a, const Behaviour_AI& ai) { return ai.can_getscared && Alive(a); },
              [](Behaviour_AI& ai) { ai.panic_fun(); });
    AlarmPassersBy();
}

void mission_initial_work::panic_fun_only_enemy() {
    // Covers the enemy list alone and leaves the passers-by undisturbed, unlike panic_fun.
    Broadcast(enemy, [](const GameObject& a, const Behaviour_AI& ai) { return ai.can_getscared && Alive(a); },
              [](Behaviour_AI& ai) { ai.panic_fun(); });
}

void mission_initial_work::shoot_at_player_fun() {
    Broadcast(all_humans, [](const GameObject& a, const Behaviour_AI& ai) { return ai.can_shoot && Alive(a); },
              [](Behaviour_AI& ai) { ai.shoot_at_player(); });
}

void mission_initial_work::shoot_at_player_fun_2() {
    // Selects the same actors as shoot_at_player_fun and differs only in the controller method
    // called, so a change to who may shoot belongs in both.
    Broadcast(all_humans, [](const GameObject& a, const Behaviour_AI& ai) { return ai.can_shoot && Alive(a); },
              [](Behaviour_AI& ai) { ai.shoot_at_player_fun2(); });
}

void mission_initial_work::goback_fun() {
    // Only the enemy list is asked, so an actor listed solely in all_humans never gets this order.
    Broadcast(enemy, [](const GameObject& a, const Behaviour_AI& ai) { return Alive(a) && ai.can_go_back; },
              [](Behaviour_AI& ai) { ai.goback_fun(); });
}

void mission_initial_work::halt_car_fun() {
    // Health is left out of the test on purpose of the result: a vehicle without a DamageManager
    // would fail Alive and drive on.
    Broadcast(enemy_vehicle, [](const GameObject&, const Behaviour_AI& ai) { return ai.it_is_vehicle; },
              [](Behaviour_AI& ai) { ai.halt_car(); });
}

void mission_initial_work::halt_not_car_fun() {
    // Uses the same list and test as halt_car_fun, so the vehicles it halted are the ones
    // released, as long as the list and their flags have not changed.
    Broadcast(enemy_vehicle, [](const GameObject&, const Behaviour_AI& ai) { return ai.it_is_vehicle; },
              [](Behaviour_AI& ai) { ai.halt_not_car(); });
}

void mission_initial_work::wait_for_bullet_hit_fun() {
    // Two independent tests: a living vehicle freezes twice, which changes nothing more.
    const std::vector<Ref<GameObject>> roster = all_humans;
    // Works on a copy for the same reason as Broadcast: a command may change the list while it is
    // being walked.
    for (const Ref<GameObject>& actor : roster) {
        Behaviour_AI* ai = Controller(actor);
        if (!ai) continue;
        if (Alive(*actor)) ai->wait_for_bullet_fun();
        // This second test catches vehicles that are not alive by the first one. A car without
        // health fails the first, passes here and is frozen once.
        if (ai->it_is_vehicle) ai->wait_for_bullet_fun();
    }
}

// The test asks only whether the health component exists, not for hit points, so an actor whose hp
// has dropped to 0 still receives move().
void mission_initial_work::AfterHit() {
    // Dead or alive: whoever has health leaves the wait for the bullet.
    Broadcast(all_humans,
              [](const GameObject& a, const Behaviour_AI&) { return a.GetComponent<DamageManager>() != nullptr; },
              [](Behaviour_AI& ai) { ai.move(); });
}

void mission_initial_work::passive_enemy_death_fun() {
    // The dead are skipped, so an actor already killed does not go through its death again.
    Broadcast(pasive_enemy, [](const GameObject& a, const Behaviour_AI&) { return Alive(a); },
              [](Behaviour_AI& ai) {
                  // Each living actor gets exactly one of the two death calls, chosen by its own
                  // flag.
                  if (ai.can_die_with_passive)
                      ai.death_target_with_passive_fun();
                  else
                      ai.passive_enemy_death_fun();
              });
}

void mission_initial_work::halt_everyone() { HaltAll(false); }

void mission_initial_work::halt_everyone_zombie() { HaltAll(true); }

// The parameter picks which health component is consulted. An actor on which that component is not
// found is handled like a prop, even if it has a controller.
void mission_initial_work::HaltAll(bool zombieHealth) {
    const std::vector<Ref<GameObject>> roster = all_humans;
    for (const Ref<GameObject>& actor : roster) {
        if (!actor) continue;
        // There are three outcomes: without health the agent's speed is cut, with health and hp
        // above 0 the controller is told to halt, and with health but hp at 0 nothing happens, so
        // the dead are left as they are.
        bool hasHealth = false, alive = false;
        if (zombieHealth) {
            const DamageManager_zombies* health = ZombieHealth(*actor);
            hasHealth = health != nullptr;
            alive = ZombieAlive(health);
        } else {
            hasHealth = actor->GetComponent<DamageManager>() != nullptr;
            alive = Alive(*actor);
        }
        // A car or prop without health just stops where it is.
        if (!hasHealth) {
            // The agent stays enabled with speed 0, so it needs a new speed, not just enabling,
            // before it can move again.
            if (auto* agent = actor->GetComponent<NavMeshAgent>()) agent->speed = 0.0f;
        } else if (alive) {
            // A living actor without a controller is left alone; its agent is not slowed either.
            if (Behaviour_AI* ai = Controller(actor)) ai->halt_every_one();
        }
    }
}

// --- reflection ---------------------------------------------------------------------------------

void mission_initial_work::Reflect(ClassBuilder<mission_initial_work>& c) {
    // Members are registered under string names separate from the C++ identifiers. The entry for
    // SetTimeScale must keep its name, because Awake schedules the method by it.
    c.Field("objects_of_levels", &mission_initial_work::objects_of_levels)
        .Field("humans", &mission_initial_work::humans)
        .Field("tyrelvl17_1", &mission_initial_work::tyrelvl17_1)
        .Field("tyrelvl17_2", &mission_initial_work::tyrelvl17_2)
        .Field("indicator", &mission_initial_work::indicator)
        .Field("head_shot_indicators", &mission_initial_work::head_shot_indicators)
        .Field("agent_indicators", &mission_initial_work::agent_indicators)
        .Field("level_ON", &mission_initial_work::level_ON)
        .Field("cars", &mission_initial_work::cars)
        .Field("pedestrians", &mission_initial_work::pedestrians)
        .Field("pasive_enemy", &mission_initial_work::pasive_enemy)
        .Field("enemy", &mission_initial_work::enemy)
        .Field("all_humans", &mission_initial_work::all_humans)
        .Field("enemy_vehicle", &mission_initial_work::enemy_vehicle)
        .Field("show_headshot_indicator_check", &mission_initial_work::show_headshot_indicator_check)
        .Field("show_agent_indicator_check", &mission_initial_work::show_agent_indicator_check)
        .Field("bullet_check", &mission_initial_work::bullet_check)
        .Field("bullets_check_number", &mission_initial_work::bullets_check_number)
        .Field("score_based_level_check", &mission_initial_work::score_based_level_check)
        .Field("score_required_val", &mission_initial_work::score_required_val)
        .Field("special_ending_bool", &mission_initial_work::special_ending_bool)
        .Field("isTimeScaleZero", &mission_initial_work::isTimeScaleZero)
        .Field("doubleCaaameraa", &mission_initial_work::doubleCaaameraa)
        .Field("headshot", &mission_initial_work::headshot)
        .Field("head_shot_range", &mission_initial_work::head_shot_range)
        .Field("running_killing", &mission_initial_work::running_killing)
        .Field("running_killing_number", &mission_initial_work::running_killing_number)
        .Field("head_shot_char_specfic", &mission_initial_work::head_shot_char_specfic)
        .Field("show_bullet_lost_img", &mission_initial_work::show_bullet_lost_img)
        .Method("SetTimeScale", &mission_initial_work::SetTimeScale)
        .Method("initial_behaviours", &mission_initial_work::initial_behaviours)
        .Method("initial_behaviours_redo", &mission_initial_work::initial_behaviours_redo)
        .Method("indicator_work_fun", &mission_initial_work::indicator_work_fun)
        .Method("turn_on_indicator_for_tutorialvl1", &mission_initial_work::turn_on_indicator_for_tutorialvl1)
        .Method("headshot_indicator_show", &mission_initial_work::headshot_indicator_show)
        .Method("headshot_indicator_hide", &mission_initial_work::headshot_indicator_hide)
        .Method("agent_indicator_show", &mission_initial_work::agent_indicator_show)
        .Method("agent_indicator_hide", &mission_initial_work::agent_indicator_hide)
        .Method("run_fun", &mission_initial_work::run_fun)
        .Method("panic_fun", &mission_initial_work::panic_fun)
        .Method("panic_fun_only_enemy", &mission_initial_work::panic_fun_only_enemy)
        .Method("shoot_at_player_fun", &mission_initial_work::shoot_at_player_fun)
        .Method("shoot_at_player_fun_2", &mission_initial_work::shoot_at_player_fun_2)
        .Method("goback_fun", &mission_initial_work::goback_fun)
        .Method("halt_car_fun", &mission_initial_work::halt_car_fun)
        .Method("halt_not_car_fun", &mission_initial_work::halt_not_car_fun)
        .Method("wait_for_bullet_hit_fun", &mission_initial_work::wait_for_bullet_hit_fun)
        .Method("AfterHit", &mission_initial_work::AfterHit)
        .Method("passive_enemy_death_fun", &mission_initial_work::passive_enemy_death_fun)
        .Method("halt_everyone", &mission_initial_work::halt_everyone)
        .Method("halt_everyone_zombie", &mission_initial_work::halt_everyone_zombie);
}

}  // namespace sniper
