/*
 * Runs the escort as chains of delayed calls, with Update watching for the fall of `enemy1` and
 * draining the player. `Flag` is the shared switch for return fire: `spotted` opens fire and
 * clears it, Update may drain while it is clear, and AfterCutScene sets it again for the second
 * stretch. `phase1` and `phase2` say whose presence counts for the drain. The path between the
 * stretches is group_down, then the two cut scene hooks, then agent_run_on.
 */
#include "levels/Level50Work.h"

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "mission/UIManager.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Slider.h"
#include "weapon/FPSInputControllerMobile.h"
#include "weapon/Gun.h"

SNIPER_COMPONENT(sniper::Level50Work)

namespace sniper {

namespace {
void SetFirstChildActive(const Ref<GameObject>& go, bool active) {
    if (go && go->transform()->childCount() > 0) go->transform()->GetChild(0)->gameObject()->SetActive(active);
}

/// Health at 0 or below; a body no longer there counts as down.
bool Down(const Ref<GameObject>& actor) {
    // An actor that exists but has no DamageManager is not counted as down.
    const DamageManager* health = actor ? actor->GetComponentInChildren<DamageManager>(true) : nullptr;
    return !actor || (health && health->hp <= 0);
}

void ZoomOut() {
    UIManager* hud = UIManager::instance.get();
    if (!hud || !hud->zoomSlider) return;
    // The slider and the HUD's own handler both get the minimum, so the handle and the zoom stay
    // in step.
    hud->zoomSlider->SetValue(hud->zoomSlider->minValue);
    hud->ZoomSlider(hud->zoomSlider->minValue);
}
}  // namespace

void Level50Work::Awake() { instance = this; }

void Level50Work::OnDestroy() {
    ReturnFireScript::OnDestroy();
    // Another instance may have been published since, and it must not be cleared here.
    if (instance.get() == this) instance = nullptr;
}

void Level50Work::Start() {
    TakeRigAndCamera(true);
    ResetHeadProtect();
    ShowOverlay();
    // The first child of each of these enemies stays hidden until enemies_stop shows it, when they
    // have taken their places.
    for (const Ref<GameObject>& e : {enemy2, enemy3, enemy_bomb}) SetFirstChildActive(e, false);
    phase1 = true;
    // From the start, the agent sneaks at 1 s, `enemy1` walks at 2 s and stops at 4 s, and the
    // agent takes cover at 9.5 s.
    Invoke("move_crouch_sneak", kSneakDelay);
}

void Level50Work::move_crouch_sneak() {
    CallAi(agent, &Behaviour_AI::crouch_sneak_fun);
    Invoke("agent_cover", kCoverAfterSneak);
    Invoke("enemy1_walk", kEnemy1Walk);
}

void Level50Work::agent_cover() { CallAi(agent, &Behaviour_AI::cover_idle_180_fun); }

void Level50Work::enemy1_walk() {
    CallAi(enemy1, &Behaviour_AI::walk_fun);
    Invoke("enemy1_idle", kEnemy1Stop);
}

void Level50Work::enemy1_idle() { CallAi(enemy1, &Behaviour_AI::idle_fun); }

void Level50Work::Update() {
    // `Flag1` is cleared at once; otherwise every later frame would find `enemy1` down and
    // schedule another cut scene.
    if (Flag1 && Down(enemy1)) {
        Flag1 = false;
        CallAi(agent, &Behaviour_AI::run_fun);
        for (const Ref<GameObject>& e : {enemy2, enemy3})
            if (Behaviour_AI* ai = Ai(e.get())) ai->can_shoot = true;
        Invoke("group_down", kCutSceneDelay);
    }
    // Someone from the current stretch must still be there for the player to lose health. Between
    // group_down and AfterCutScene both phases are off, so the cut scene costs him nothing.
    const bool shooters = (phase1 && Present(enemy1)) || (phase2 && (Present(enemy2) || Present(enemy3)));
    if (!Flag && PlayerDeadFlag && Gun::Active && !BulletInFlight() && shooters) DrainStep();
    CheckHealthOut();
}

void Level50Work::group_down() {
    ZoomOut();
    // Releases the fire input, which would otherwise stay held if the player was shooting as the
    // cut scene came up.
    if (FPSInputControllerMobile::instance) FPSInputControllerMobile::instance->shoot_bool = false;
    CallAi(agent, &Behaviour_AI::cover_idle_180_fun);
    phase1 = false;
    PrepareCutScene({.setsTexts = true,
                     .shortText = "clear the way for out Agent",
                     .longText = "three more enemies are blocking the way",
                     .movesCube = true});
}

// The enemies set off 2 s into the cut scene and stop 6 s later, 8 s after it began.
void Level50Work::OnCutSceneBegins() { Invoke("enemies_walk", kEnemiesWalk); }

void Level50Work::enemies_walk() {
    CallAi(enemy2, &Behaviour_AI::walk_fun);
    CallAi(enemy3, &Behaviour_AI::walk_fun);
    Invoke("enemies_stop", kEnemiesStop);
}

void Level50Work::enemies_stop() {
    for (const Ref<GameObject>& e : {enemy2, enemy3}) {
        CallAi(e, &Behaviour_AI::idle_fun);
        SetFirstChildActive(e, true);
    }
    SetFirstChildActive(enemy_bomb, true);
}

void Level50Work::AfterCutScene() {
    // Fire in the first stretch may have cleared `Flag`; without setting it again `spotted` could
    // not open fire in the second.
    Flag = true;
    phase2 = true;
    Invoke("agent_run_on", kAgentRunsOn);
}

void Level50Work::agent_run_on() {
    CallAi(agent, &Behaviour_AI::run_fun);
    // Both stretches end in the same cover step, here 8 s after the run starts.
    Invoke("agent_cover", kCoverAfterRun);
}

void Level50Work::spotted() {
    if (Present(enemy1)) {
        // An enemy who has seen the player stops walking even if no shots follow.
        CallAi(enemy1, &Behaviour_AI::idle_fun);
        if (TargetsLeft() == kSpottedTargets && Flag) {
            EnemyFires(enemy1, "Enemy Gun1", {}, kFirstFlash, kInterval, false);
            Flag = false;
        }
        // While `enemy1` is present the second pair is left alone, whether or not he fired.
        return;
    }
    for (const Ref<GameObject>& e : {enemy2, enemy3}) CallAi(e, &Behaviour_AI::idle_fun);
    if (!Flag) return;
    EnemyFires(enemy2, "Enemy Gun2", {}, kFirstFlash, kInterval, false);
    EnemyFires(enemy3, "Enemy Gun3", {}, kFirstFlash, kInterval, false);
    // Cleared after both have been told to fire, so further sightings start no second round of
    // shots and Update may begin the drain.
    Flag = false;
}

void Level50Work::Reflect(ClassBuilder<Level50Work>& c) {
    using L = Level50Work;
    // The two cut scene hooks are not registered because they are virtual overrides, not calls
    // scheduled by name.
    c.Base<EscortScript>()
        .Field("phase1", &L::phase1).Field("phase2", &L::phase2)
        .Method("move_crouch_sneak", &L::move_crouch_sneak).Method("agent_cover", &L::agent_cover)
        .Method("enemy1_walk", &L::enemy1_walk).Method("enemy1_idle", &L::enemy1_idle)
        .Method("group_down", &L::group_down).Method("enemies_walk", &L::enemies_walk)
        .Method("enemies_stop", &L::enemies_stop).Method("agent_run_on", &L::agent_run_on)
        .Method("spotted", &L::spotted);
}

}  // namespace sniper
