/*
 * Runs an escort in two stretches and its helicopter ending. At first `enemy1` and `enemy2`
 * threaten the player; when both are dead, GroupDown sends the agent to cover, prepares the cut
 * scene and hands the threat over to `enemy3`. `run_to_cover_bool` then blocks leftover steps of
 * the first stretch, and `before_cut_scene_bool` picks whose presence drains the player. `Flag` is
 * set while return fire may still be opened and cleared once it has been. white_screen_work_on
 * starts the Ending routine, which marks the win and later completes the mission.
 */
#include "levels/Level53Work.h"

#include "actors/Behaviour_AI.h"
#include "actors/heli_fly.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"
#include "mission/briefing_cam_work.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Slider.h"
#include "weapon/FPSInputControllerMobile.h"
#include "weapon/Gun.h"

SNIPER_COMPONENT(sniper::Level53Work)

namespace sniper {

namespace {
/// The controller says the actor died; one no longer there counts as dead.
bool Dead(const Ref<GameObject>& actor) { return !actor || !ReturnFireScript::NotDead(actor.get()); }

void PutAt(const Ref<GameObject>& what, const Ref<GameObject>& where) {
    // With either object missing nothing moves, so an unset marker leaves the actor where he
    // stands.
    if (what && where) what->transform()->SetPositionAndRotation(where->transform()->position(), where->transform()->rotation());
}
}  // namespace

void Level53Work::Awake() { instance = this; }

void Level53Work::OnDestroy() {
    ReturnFireScript::OnDestroy();
    // The published reference is dropped only if it still points to this object, so a newer
    // instance is kept.
    if (instance.get() == this) instance = nullptr;
}

void Level53Work::Start() {
    TakeRigAndCamera(true);
    ResetHeadProtect();
    ShowOverlay();
    // A reference already filled in through the reflected field wins; the lookup on the agent is
    // the fallback.
    if (!agent_behaviour_ai && agent) agent_behaviour_ai = agent->GetComponent<Behaviour_AI>();
    Invoke("halt_invoke", kHaltDelay);
}

void Level53Work::halt_invoke() {
    if (agent_behaviour_ai) agent_behaviour_ai->halt_invoke();
}

void Level53Work::move_crouch_sneak() {
    // Once GroupDown has sent the agent running, a late call must not put him back into a sneak.
    if (run_to_cover_bool) return;
    CallAi(agent, &Behaviour_AI::crouch_sneak_fun);
    Invoke("agent_cover_180", kCoverAfterSneak);
}

void Level53Work::agent_cover_180() {
    // A sneak begun before GroupDown still has this call pending; without the check it would stop
    // the agent in the middle of his run.
    if (!run_to_cover_bool) CallAi(agent, &Behaviour_AI::cover_idle_180_fun);
}

// Needed as a separate step because `run_to_cover_bool` is still set after the cut scene, so
// agent_cover_180 would do nothing here.
void Level53Work::agent_cover_180_after_run() { CallAi(agent, &Behaviour_AI::cover_idle_180_fun); }

void Level53Work::cover_idle_90() { CallAi(agent, &Behaviour_AI::cover_idle_90_fun); }

// Starts no walk itself; it schedules the moment when `enemy1` goes idle.
void Level53Work::enemy1_walk_fun() { Invoke("enemy1_idle", kEnemy1Idle); }

void Level53Work::enemy1_idle() { CallAi(enemy1, &Behaviour_AI::idle_fun); }

// Acts on `enemy3` alone, despite the name.
void Level53Work::enemy2_3_stop_fun() { CallAi(enemy3, &Behaviour_AI::idle_fun); }

void Level53Work::spotted() {
    // The presence of `enemy2` decides the case: while he is there he and `enemy1` open fire
    // together, with no delay before the first flash.
    if (Present(enemy2)) {
        CallAi(enemy1, &Behaviour_AI::idle_fun);
        CallAi(enemy2, &Behaviour_AI::idle_fun);
        // Men who see the player go idle on each sighting, but fire is opened once until GroupDown
        // sets `Flag` again.
        if (!Flag) return;
        EnemyFires(enemy1, {}, EnemyGun1, 0.0f, kPairInterval, true);
        EnemyFires(enemy2, {}, EnemyGun2, 0.0f, kPairInterval, true);
        Flag = false;
        return;
    }
    // With `enemy2` gone, `enemy1` is stopped but not told to fire; from here on `enemy3` is the
    // one who can open fire.
    CallAi(enemy1, &Behaviour_AI::idle_fun);
    if (!Present(enemy3)) return;
    CallAi(enemy3, &Behaviour_AI::idle_fun);
    if (!Flag) return;
    EnemyFires(enemy3, {}, EnemyGun3, kAloneFirstFlash, kPairInterval, true);
    Flag = false;
}

void Level53Work::Update() {
    // Both must be dead, in either order. GroupDown clears `Flag1`, so this happens once.
    if (Flag1 && Dead(enemy1) && Dead(enemy2)) GroupDown();
    if (!Flag && PlayerDeadFlag && Gun::Active) {
        // In the first stretch either of the pair keeps the drain going; after it `enemy3` must be
        // present and no bullet may be in flight.
        const bool drain = before_cut_scene_bool ? (Present(enemy1) || Present(enemy2)) : (Present(enemy3) && !BulletInFlight());
        if (drain) DrainStep();
    }
    CheckHealthOut();
}

void Level53Work::GroupDown() {
    Flag1 = false;
    // Drops a fire input still held from the last shot, so it does not carry on into the cut
    // scene.
    if (FPSInputControllerMobile::instance) FPSInputControllerMobile::instance->shoot_bool = false;
    if (Behaviour_AI* ai = Ai(agent.get())) {
        ai->sneak_wall_walk_mirror = false;
        // Navigation and animation are switched on before the move to cover is ordered, since the
        // agent needs the first to find his way and the second to be seen running.
        if (auto* nav = agent->GetComponent<NavMeshAgent>()) nav->SetEnabled(true);
        if (Animator* anim = Anim(agent.get())) anim->SetEnabled(true);
        ai->move_to_cover_point_fun();
    }
    run_to_cover_bool = true;
    SetActive(box1, false);
    SetActive(box2, false);
    PrepareCutScene({.cutScenePanel = true,
                     .setsTexts = true,
                     .shortText = "CLEAR THE WAY FOR OUR AGENT",
                     .longText = "ONE MORE ENEMY BLOCKING THE WAY",
                     .movesCube = true,
                     .cameraFollowDelay = kCameraFollowDelay});
    // Return fire against the first pair may have cleared `Flag`; setting it lets `spotted` open
    // fire once more, this time for `enemy3`.
    Flag = true;
    if (Behaviour_AI* ai = Ai(enemy3.get())) ai->can_shoot = true;
    // From the next Update on, the drain looks at `enemy3` instead of the first pair.
    before_cut_scene_bool = false;
}

// Puts the agent at his marker as the cut scene begins, wherever his run to cover has got him by
// then.
void Level53Work::OnCutSceneBegins() { PutAt(agent, shift_agent_point); }

void Level53Work::AfterCutScene() {
    if (UIManager* hud = UIManager::instance.get(); hud && hud->zoomSlider) hud->zoomSlider->SetValue(hud->zoomSlider->minValue);
    Invoke("agent_run_on", kAgentRunsOn);
}

void Level53Work::agent_run_on() {
    // The second stretch: he runs on, and the unguarded cover step stops him after kCoverAfterRun.
    CallAi(agent, &Behaviour_AI::run_fun);
    Invoke("agent_cover_180_after_run", kCoverAfterRun);
}

void Level53Work::white_screen_work_on() {
    // The overlay is cleared and the white panel raised before the routine starts, so the agent's
    // jump to his end position happens behind the panel.
    ClearOverlay();
    if (UIManager* hud = UIManager::instance.get()) SetActive(hud->white_cut_scene_panel, true);
    StartRoutine(Ending());
}

// Waits are relative to one another: kBoarding and kCompleteAfter count from the end of the first
// wait, which is why the time already spent is subtracted. They must therefore rise in the order
// kEndingFlash, kBoarding, kCompleteAfter.
Routine Level53Work::Ending() {
    co_await WaitForSeconds(kEndingStart);
    PutAt(agent, agent_ending_position_point);
    CallAi(agent, &Behaviour_AI::idle_fun);
    // The HUD is looked up afresh after a wait instead of being kept across it, since it may be
    // gone by the time the routine resumes.
    if (UIManager* hud = UIManager::instance.get()) SetActive(hud->controllerPanel, false);
    if (cut_scene_cam) {
        if (auto* follow = cut_scene_cam->GetComponent<briefing_cam_work>()) {
            // The camera gets its target before its follow script and then the camera itself are
            // switched on, so its first frame already aims at the end scene.
            follow->target = end_scene_to_point ? end_scene_to_point->transform() : nullptr;
            follow->SetEnabled(true);
        }
        cut_scene_cam->SetActive(true);
    }
    // The win is recorded well before CompleteFun, so the mission already counts as won while the
    // boarding is still playing.
    if (GameStat::instance) GameStat::instance->isLevelWin = true;
    Log("level: won, the agent is at the helicopter");
    co_await WaitForSeconds(kEndingFlash);
    if (UIManager* hud = UIManager::instance.get()) SetActive(hud->white_cut_scene_panel, false);
    co_await WaitForSeconds(kBoarding - kEndingFlash);
    // Hiding the agent stands for his boarding; the helicopter's mover is switched on in the same
    // step.
    SetActive(agent, false);
    if (helicopter)
        if (auto* fly = helicopter->GetComponent<heli_fly>()) {
            fly->SetEnabled(true);
            Log("level: the helicopter takes off");
        }
    co_await WaitForSeconds(kCompleteAfter - kBoarding);
    if (GameStat::instance) GameStat::instance->CompleteFun();
    // The cut scene camera stays on until the mission has been completed, so the view does not
    // jump back early.
    SetActive(cut_scene_cam, false);
}

void Level53Work::Reflect(ClassBuilder<Level53Work>& c) {
    using L = Level53Work;
    // Registers the base first, then the fields and the methods that are scheduled or bound by
    // name. GroupDown and Ending are called directly and need no entry.
    c.Base<EscortScript>()
        .Field("agent_behaviour_ai", &L::agent_behaviour_ai)
        .Field("EnemyGun1", &L::EnemyGun1).Field("EnemyGun2", &L::EnemyGun2).Field("EnemyGun3", &L::EnemyGun3)
        .Field("box1", &L::box1).Field("box2", &L::box2)
        .Field("shift_agent_point", &L::shift_agent_point)
        .Field("end_scene_to_point", &L::end_scene_to_point)
        .Field("agent_ending_position_point", &L::agent_ending_position_point)
        .Field("helicopter", &L::helicopter)
        .Field("before_cut_scene_bool", &L::before_cut_scene_bool)
        .Field("run_to_cover_bool", &L::run_to_cover_bool)
        .Method("halt_invoke", &L::halt_invoke).Method("move_crouch_sneak", &L::move_crouch_sneak)
        .Method("agent_cover_180", &L::agent_cover_180)
        .Method("agent_cover_180_after_run", &L::agent_cover_180_after_run)
        .Method("cover_idle_90", &L::cover_idle_90).Method("enemy1_walk_fun", &L::enemy1_walk_fun)
        .Method("enemy1_idle", &L::enemy1_idle).Method("enemy2_3_stop_fun", &L::enemy2_3_stop_fun)
        .Method("spotted", &L::spotted).Method("agent_run_on", &L::agent_run_on)
        .Method("white_screen_work_on", &L::white_screen_work_on);
}

}  // namespace sniper
