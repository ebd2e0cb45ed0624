/*
 * Runs the tutorial by switching scene objects on and off and typing one instruction at a time.
 * Start takes what it needs from the HUD and queues two timed calls; Update then watches the zoom
 * and FixedUpdate the aim, each behind its own flag, which it clears once its condition is met.
 * Both lead to rotation_object_off, which brings up the fire button. Show and ShowSlider skip
 * unset references, so a scene may leave objects out.
 */
#include "mission/TutorialLevel.h"

#include "mission/TypewriterText.h"
#include "mission/UIManager.h"
#include "mission/mission_briefing_script.h"
#include "mission/mission_initial_work.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/camera/Camera.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/schedule/Routine.h"

SNIPER_COMPONENT(sniper::TutorialLevel)

namespace sniper {

namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

/// The mission's roster: the instantiated mission's own, else the scene's.
mission_initial_work* MissionRoster() {
    mission_briefing_script* briefing = mission_briefing_script::instance.get();
    if (briefing && briefing->mylevel)
        if (auto* own = briefing->mylevel->GetComponentInChildren<mission_initial_work>(true)) return own;
    // Reached when there is no briefing, no instantiated mission, or no roster inside it; the
    // result may still be null, so callers check it.
    return mission_initial_work::instance.get();
}

}  // namespace

void TutorialLevel::Start() {
    UIManager* hud = UIManager::instance.get();
    if (hud) {
        // The slider is taken from the HUD even if the scene set one, while the fire button and
        // scope below keep a scene value.
        slider = hud->zoomSlider;
        if (!FireButton) FireButton = hud->fireBtn;
        if (!scope) scope = hud->sniperScope;
    }

    Show(ObjectOfTutorial, true);
    // The delays matter, not the order of these two calls: ObjectFalse hides the slider at 0.2 s
    // and SliderOn shows it at 0.5 s. With the delays swapped the slider would end up hidden.
    Invoke("SliderOn", kSliderOnDelay);
    Invoke("ObjectFalse", kObjectFalseDelay);

    Show(look_touch_pad, false);
    for (const Ref<GameObject>& button : buttons_off) Show(button, false);
    Show(FireArrow, false);
    EngineAnalytics::Send("Game_Start", {{"start", 1}});
}

void TutorialLevel::ShowSlider(bool on) {
    if (slider) slider->gameObject()->SetActive(on);
}

void TutorialLevel::ObjectFalse() {
    Show(RotationObject, false);
    ShowSlider(false);
    if (UIManager* hud = UIManager::instance.get()) Show(hud->stealthButton, false);
    // Stays hidden until the fire step shows it again.
    Show(FireButton, false);
}

void TutorialLevel::SliderOn() {
    ShowSlider(true);
    Show(Hand, true);
    Show(FireArrow, false);
    Show(tutorial_handle_outline, true);
    play_text_anim_fun(kZoomText);
    EngineAnalytics::Send("Tutorial_zoom_start", {{"zoom", 1}});
}

void TutorialLevel::Update() {
    // Zoom step: the scope is up and the slider is past the threshold.
    if (!flag || !slider || !scope || !scope->activeInHierarchy()) return;
    // The threshold itself does not count: -30 keeps waiting, -29.5 goes on.
    if (slider->value() <= kZoomedInAbove) return;
    Invoke("rotation_object_off", kFireStepDelay);
    if (mission_initial_work* roster = MissionRoster()) roster->turn_on_indicator_for_tutorialvl1();
    // Without this, each later frame with the scope up and the slider past the threshold would
    // queue another fire step and turn the indicator on again.
    flag = false;
}

void TutorialLevel::FixedUpdate() {
    // Aim step: the view's centre rests on the target.
    if (!flag_ray) return;
    Camera* cam = Camera::main();
    if (!cam) return;
    RaycastHit hit;
    if (!Physics::Raycast(cam->transform()->position(), cam->transform()->forward(), hit, kAimRayLength)) return;
    // The tag is read from the object holding the collider that was hit, so a tag on its parent
    // alone does not match.
    if (!hit.collider || hit.collider->gameObject()->tag() != kTargetTag) return;
    // Closes the aim step so that resting on the target does not restart the instruction's typing
    // on every physics step.
    flag_ray = false;
    rotation_object_off();
}

void TutorialLevel::rotation_object_off() {
    ForAimAdditional();
    Show(RotationObject, false);
    Show(FireButton, true);
    Show(FireArrow, true);
    Show(tutorial_firebtn_outline, true);
    play_text_anim_fun(kFireText);
    EngineAnalytics::Send("Tutorial_Shoot_enable", {{"shoot", 1}});
}

void TutorialLevel::rotation_object_on() {
    Show(look_touch_pad, true);
    Show(Hand, false);
    ShowSlider(false);
    Show(RotationObject, true);
    play_text_anim_fun(kAimText);
    EngineAnalytics::Send("Level_tutorial_aim", {{"aim", 1}});
}

// The fire step's share of the switching that rotation_object_on does inline; a change to one
// probably belongs in the other.
void TutorialLevel::ForAimAdditional() {
    Show(look_touch_pad, true);
    Show(Hand, false);
    ShowSlider(false);
}

void TutorialLevel::play_text_anim_fun(int index) {
    // The old routine is stopped first, otherwise two routines would write to the same text in
    // turn.
    if (typing_) StopRoutine(typing_);
    typing_ = 0;
    // An index without an entry still ends the running typing and leaves the text as it stood.
    if (index < 0 || index >= static_cast<int>(texts_of_aniamtions.size())) return;
    typing_ = StartRoutine(TypeInstruction(texts_of_aniamtions[static_cast<std::size_t>(index)]));
}

// The text is taken by value because the routine outlives the call that started it, and a
// reference could dangle across the waits.
Routine TutorialLevel::TypeInstruction(std::string text) {
    if (!text_to_animate) co_return;
    // Each step is the whole text to show, not an addition: "Aim" gives "A", "Ai", "Aim", which at
    // the default 0.05 s takes about 0.15 s.
    const std::vector<std::string> steps = TypewriterSteps(text);
    text_to_animate->SetText("");
    for (const std::string& shown : steps) {
        // Checked again after each wait, as the text object may have gone in the meantime.
        if (!text_to_animate) co_return;
        text_to_animate->SetText(shown);
        co_await WaitForSeconds(waitseconds);
    }
    typing_ = 0;
}

void TutorialLevel::Reflect(ClassBuilder<TutorialLevel>& c) {
    using T = TutorialLevel;
    c.Field("ObjectOfTutorial", &T::ObjectOfTutorial)
        .Field("RotationObject", &T::RotationObject)
        .Field("tutorial_handle_outline", &T::tutorial_handle_outline)
        .Field("FireButton", &T::FireButton)
        .Field("tutorial_firebtn_outline", &T::tutorial_firebtn_outline)
        .Field("FireArrow", &T::FireArrow)
        .Field("Hand", &T::Hand)
        .Field("scope", &T::scope)
        .Field("look_touch_pad", &T::look_touch_pad)
        .Field("buttons_off", &T::buttons_off)
        .Field("texts_of_aniamtions", &T::texts_of_aniamtions)
        .Field("text_to_animate", &T::text_to_animate)
        .Field("slider", &T::slider)
        .Field("flag", &T::flag)
        .Field("flag_ray", &T::flag_ray)
        .Field("waitseconds", &T::waitseconds)
        .Field("controller_panel", &T::controller_panel)
        .Field("StealthText", &T::StealthText)
        .Field("StealthArrow", &T::StealthArrow)
        .Field("StealthCircle", &T::StealthCircle)
        .Field("fov_cam_zoom_gun", &T::fov_cam_zoom_gun)
        .Method("SliderOn", &T::SliderOn)
        .Method("ObjectFalse", &T::ObjectFalse)
        .Method("rotation_object_off", &T::rotation_object_off)
        .Method("rotation_object_on", &T::rotation_object_on)
        .Method("ForAimAdditional", &T::ForAimAdditional)
        .Method("play_text_anim_fun", &T::play_text_anim_fun);
}

}  // namespace sniper
