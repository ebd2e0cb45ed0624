/*
 * Gives the escort missions a timed cut scene and return fire on top of ReturnFireScript.
 * PrepareCutScene sets up the screen and starts the CutScene routine, which moves the rig, runs
 * the camera and calls the two hooks a derived script can override. The rig and camera references
 * have to be filled before that, which TakeRigAndCamera does from the briefing. Apart from this,
 * EnemyFires starts a flash cycle for one enemy and CheckHealthOut turns exhausted health into a
 * failure.
 */
#include "levels/EscortScript.h"

#include "actors/Behaviour_AI.h"
#include "mission/UIManager.h"
#include "mission/briefing_cam_work.h"
#include "mission/mission_briefing_script.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Text.h"
#include "weapon/FPSController.h"
#include "weapon/Gun.h"

SNIPER_COMPONENT(sniper::EscortScript)

namespace sniper {

namespace {
UIManager* Hud() { return UIManager::instance.get(); }

void PutAt(const Ref<GameObject>& what, const Ref<GameObject>& where) {
    // Without either object nothing moves, so a scene that lacks a point keeps the object where it
    // stands.
    if (what && where) what->transform()->SetPositionAndRotation(where->transform()->position(), where->transform()->rotation());
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void EscortScript::CallAi(const Ref<GameObject>& actor, void (Behaviour_AI::*command)()) {
    if (Behaviour_AI* ai = Ai(actor.get())) (ai->*command)();
}

void EscortScript::TakeRigAndCamera(bool rig) {
    if (mission_briefing_script* briefing = mission_briefing_script::instance.get()) {
        // With `rig` false the script keeps its present player and takes only the camera.
        if (rig) player = briefing->player;
        cut_scene_cam = briefing->enemy_focus_camera;
    }
}

void EscortScript::ResetHeadProtect() {
    // Switching it off first makes the second call a real change even when the guard was already
    // on.
    SetActive(head_protect_tag, false);
    SetActive(head_protect_tag, true);
}

void EscortScript::PrepareCutScene(CutSceneStyle style) {
    ClearOverlay();
    if (UIManager* hud = Hud()) {
        SetActive(hud->controllerPanel, false);
        // When the style sets no texts, both fields keep what they last showed.
        if (style.setsTexts) {
            SetText(hud->short_briefing_text_cut_scene, style.shortText);
            SetText(hud->long_briefing_text_cut_scene, style.longText);
        }
        SetActive(hud->white_cut_scene_panel, true);
    }
    // Placed before CutScene switches the camera on, so that its view opens at the starting point.
    PutAt(cut_scene_cam, cut_scene_from_point);
    StartRoutine(CutScene(std::move(style)));
}

// The style is taken by value because the routine outlives its caller across the waits; a
// reference would dangle.
Routine EscortScript::CutScene(CutSceneStyle style) {
    co_await WaitForSeconds(kCutSceneStart);
    OnCutSceneBegins();
    PutAt(player, player_position_cut_scene);
    if (player)
        if (FPSController* look = player->GetComponentInChildren<FPSController>(true))
            look->originalRotation = look->transform()->localRotation();
    if (style.movesCube) PutAt(player_cube, player_position_cut_scene);
    UIManager* hud = Hud();
    // The choice is kept so that the end of the routine hides the same panel it showed.
    Ref<GameObject> panel = hud ? (style.cutScenePanel ? hud->briefingPanelCutScene : hud->briefingPanel) : Ref<GameObject>();
    SetActive(panel, true);
    briefing_cam_work* follow = cut_scene_cam ? cut_scene_cam->GetComponent<briefing_cam_work>() : nullptr;
    if (follow) {
        follow->target = cut_scene_to_point ? cut_scene_to_point->transform() : nullptr;
        // With a positive delay the follower starts disabled and is enabled after the second wait
        // below.
        follow->SetEnabled(style.cameraFollowDelay <= 0.0f);
    }
    SetActive(cut_scene_cam, true);

    // Seconds since the cut scene began, so that the waits add up to 6 whatever the style. A
    // follow delay of 2.5 gives waits of 1, 1.5 and 3.5; a delay of 0 gives 1 and 5.
    float waited = 0.0f;
    co_await WaitForSeconds(kFlashTime);
    waited += kFlashTime;
    // Fetched again after each wait, since the HUD may have gone while the routine was suspended.
    if ((hud = Hud())) SetActive(hud->white_cut_scene_panel, false);
    if (style.cameraFollowDelay > 0.0f) {
        co_await WaitForSeconds(style.cameraFollowDelay - waited);
        waited = style.cameraFollowDelay;
        if (cut_scene_cam)
            if (auto* f = cut_scene_cam->GetComponent<briefing_cam_work>()) f->SetEnabled(true);
    }
    co_await WaitForSeconds(kCutSceneLength - waited);
    SetActive(panel, false);
    SetActive(cut_scene_cam, false);
    if ((hud = Hud())) SetActive(hud->controllerPanel, true);
    // Called last, so the script's next move starts with the controls already back.
    AfterCutScene();
}

void EscortScript::EnemyFires(const Ref<GameObject>& enemy, std::string gunName, const Ref<GameObject>& gun, float delay,
                              float interval, bool tracers) {
    if (!Present(enemy)) return;
    // Walking and navigation stop before he is turned, so that neither carries him further along
    // his path.
    if (Behaviour_AI* ai = Ai(enemy.get())) ai->can_walk = false;
    if (auto* nav = enemy->GetComponent<NavMeshAgent>()) nav->SetEnabled(false);
    FaceAndFire(enemy.get(), "PlayerCube", "Shoot");
    FlashCycle cycle;
    // A gun object, when given, takes precedence over the name.
    if (gun) cycle.guns = {gun};
    else cycle.gunNames = {std::move(gunName)};
    cycle.interval = interval;
    // Bounds of 2 and 5 in bulet_x_min and bulet_x_max become pitches of -2 and -5.
    cycle.aim = {.yawFirst = bulet_y_min, .yawSecond = bulet_y_max, .pitchFirst = -bulet_x_min,
                 .pitchSecond = -bulet_x_max, .enabled = tracers};
    // The check is used after this function has returned, so it holds its own Ref.
    Ref<GameObject> shooter = enemy;
    cycle.goOn = [shooter] { return Present(shooter); };
    StartFlashCycle(std::move(cycle), delay);
}

void EscortScript::CheckHealthOut() {
    if (PlayerHealth <= 0.0f && Gun::Active && !FailFlag) {
        // Set before failing, so repeated calls cannot fail the mission twice. If health runs out
        // while the gun is inactive, the flag stays clear and a later call can still act.
        FailFlag = true;
        Fail();
    }
}

void EscortScript::Reflect(ClassBuilder<EscortScript>& c) {
    using E = EscortScript;
    c.Base<ReturnFireScript>()
        .Field("agent", &E::agent)
        .Field("enemy1", &E::enemy1).Field("enemy2", &E::enemy2).Field("enemy3", &E::enemy3)
        .Field("enemy_bomb", &E::enemy_bomb)
        .Field("player", &E::player).Field("player_cube", &E::player_cube)
        .Field("cut_scene_cam", &E::cut_scene_cam)
        .Field("cut_scene_from_point", &E::cut_scene_from_point)
        .Field("cut_scene_to_point", &E::cut_scene_to_point)
        .Field("player_position_cut_scene", &E::player_position_cut_scene)
        .Field("head_protect_tag", &E::head_protect_tag)
        .Field("Flag", &E::Flag).Field("Flag1", &E::Flag1)
        .Field("bulet_y_min", &E::bulet_y_min).Field("bulet_y_max", &E::bulet_y_max)
        .Field("bulet_x_min", &E::bulet_x_min).Field("bulet_x_max", &E::bulet_x_max);
}

}  // namespace sniper
