#pragma once
// The first-run tutorial's guided sequence: zoom with the slider, aim at the target, fire.
// It sits in the mission scene switched off; the start of play switches it on when the
// tutorial is being played (stored "GameStates" 0), and its work begins then.
//
//   start     overlay up; analytics "Game_Start"
//   0.2 s     aim prompt, zoom slider, stealth and fire buttons hidden
//   0.5 s     zoom step: slider and animated hand shown, instruction 0 typed,
//             "Tutorial_zoom_start"
//   zoomed past -30 with the scope up (checked every frame), or the view's centre on
//   the target (checked every physics step):
//             fire step: fire button, arrow and highlight shown, slider and hand hidden,
//             instruction 2 typed, "Tutorial_Shoot_enable" (0.1 s after a zoom-in, at
//             once after an aim)
// The aim prompt (`rotation_object_on`, instruction 1) is a hook the scene may call.
// Winning is the ordinary path: the one target's death empties the counter.
//
// Instructions are typed with the HUD's typewriter rules, one character every
// `waitseconds` of game time.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace sniper {

class Routine;

class TutorialLevel : public Component {
public:
    static constexpr float kSliderOnDelay = 0.5f;     ///< start → zoom step
    static constexpr float kObjectFalseDelay = 0.2f;  ///< start → prompts and buttons hidden
    static constexpr float kFireStepDelay = 0.1f;     ///< zoomed in → fire step
    static constexpr float kZoomedInAbove = -30.0f;   ///< slider value past which the player has zoomed
    static constexpr float kAimRayLength = 1500.0f;   ///< reach of the aim check, units
    static constexpr const char* kTargetTag = "floor";
    static constexpr int kZoomText = 0, kAimText = 1, kFireText = 2;  ///< `texts_of_aniamtions` entries

    Ref<GameObject> ObjectOfTutorial;         ///< the tutorial overlay
    Ref<GameObject> RotationObject;           ///< the aim prompt
    Ref<GameObject> tutorial_handle_outline;  ///< highlight around the zoom slider's handle
    Ref<GameObject> FireButton;               ///< the fire button (the HUD's when unset)
    Ref<GameObject> tutorial_firebtn_outline; ///< its highlight
    Ref<GameObject> FireArrow;                ///< its arrow
    Ref<GameObject> Hand;                     ///< the animated hand on the zoom slider
    Ref<GameObject> scope;                    ///< the scope overlay, up while zoomed (the HUD's sniper scope when unset)
    Ref<GameObject> look_touch_pad;           ///< the look/aim touch area
    std::vector<Ref<GameObject>> buttons_off; ///< HUD buttons hidden for the whole tutorial
    std::vector<std::string> texts_of_aniamtions;  ///< instructions: 0 zoom, 1 aim, 2 fire
    Ref<Text> text_to_animate;                ///< where the instruction is typed
    Ref<Slider> slider;                       ///< the HUD's zoom slider (taken when it first runs)
    bool flag = true;                         ///< the zoom step is still open
    bool flag_ray = true;                     ///< the aim step is still open
    float waitseconds = 0.05f;                ///< seconds per typed character
    // Declared for the scene; the sequence does not use them.
    Ref<GameObject> controller_panel, StealthText, StealthArrow, StealthCircle, fov_cam_zoom_gun;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void SliderOn();
    void ObjectFalse();
    /// The fire step.
    void rotation_object_off();
    /// The aim prompt (a hook for the scene).
    void rotation_object_on();
    /// Look pad up, hand and zoom slider away.
    void ForAimAdditional();
    /// Types instruction `index` (any typing in progress stops).
    void play_text_anim_fun(int index);

    static void Reflect(ClassBuilder<TutorialLevel>& c);

private:
    Routine TypeInstruction(std::string text);
    void ShowSlider(bool on);
    RoutineId typing_ = 0;  // the instruction being typed, 0 when none
};

}  // namespace sniper
