#pragma once
// The touch controller on the player rig: what the HUD's controls and the player's finger
// do to the rifle and the view.
//
// - Swipe: while a finger is on the swipe area (`touched_bool`), the look controller's
//   input is the finger's movement of the frame, in pixels / 5, times the stored look
//   sensitivity. A finger that lands inside the HUD's swipe area while the control panel
//   is up counts as being on it until it lifts (without a HUD, anywhere on the screen);
//   the swipe area's own press and release set the same flag through the HUD.
// - Fire (`shoot_bool`): checked every physics step. A bolt-action rifle or the mortar
//   fires once per press; an assault gun keeps firing, at its own fire rate, while the
//   button is held. After each shot the HUD's magazine read-out shows the gun's `Clip`.
// - Hold breath: the button's circle empties over its 6-second cooldown, during which the
//   button takes no presses.
// - Scope sounds: a click on every zoom change, a heartbeat loop audible only while
//   zoomed, a breath-in on the first zoom of a live mission and the breath-out when the
//   scope is left.

#include <string>

#include "core/StoredKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Text.h"
#include "weapon/FPSController.h"
#include "weapon/GunHanddle.h"

namespace sniper {

class Gun;
struct Touch;

class FPSInputControllerMobile : public Component {
public:
    static constexpr float kPointerDivisor = 5.0f;       ///< touch pixels per unit of look input
    static constexpr float kHoldBreathSeconds = 6.0f;    ///< hold-breath cooldown
    static constexpr float kCircleDrainPerSecond = 0.165f;  ///< hold-breath circle emptying rate
    static constexpr float kWaitSeconds = 0.01f;         ///< `isWait` is set this long after waking
    static constexpr int kLateMissionIndex = 35;         ///< campaign missions from here wait for `isWait`

    static inline Ref<FPSInputControllerMobile> instance;  ///< the well-known instance, published when it wakes

    // --- fields, in declaration order ------------------------------------------------
    Ref<GunHanddle> gunHanddle;        ///< the gun holder on the same object (found when it first runs)
    Ref<FPSController> FPSmotor;       ///< the look controller on the same object: receives the swipe
    float TouchSensMult = 0.05f;
    Ref<FPSController> fpscontroler;   ///< designer: look controller given the hold-breath target
    Ref<Image> holdbreath_circle;      ///< the radial image of the HUD's hold-breath button (its first child)
    bool stealth_bool = false;         ///< hold breath is running
    float xSpeed = 1.0f, ySpeed = 1.0f;
    float pointer_x = 0.0f;            ///< the first touch's last movement, pixels / 5
    float pointer_y = 0.0f;
    int val = 0;
    bool touched_bool = false;         ///< a finger is on the swipe area
    int bullet_counter = 0;            ///< magazine count last shown
    Ref<AudioSource> scope_on_off_sound;   ///< click when the scope state changes
    bool scope_on_off_sound_bool = false;  ///< the scope state at the last click
    Ref<AudioSource> breathin_sound;       ///< breath in on zooming in
    Ref<AudioSource> breathout_sound;      ///< breath out on leaving the scope
    bool breathin_sound_bool = false;      ///< the breath-in has played and the breath-out is due
    Ref<AudioSource> scope_heartbeat_sound;  ///< heartbeat loop, audible only while zoomed
    Ref<AudioSource> reload_sound;
    bool shoot_bool = false;           ///< fire held (assault guns) or pressed (other guns)
    ScreenRect rect, b1, b2, b3, temp;
    float mobileSensitivity = keys::kSensitivityDefault;  ///< swipe sensitivity (stored "sensitiveSlider")
    bool isWait = false;               ///< set 0.01 seconds after waking
    Vector2 ini_pos{0, 0}, end_pos{0, 0};

    // --- lifecycle -------------------------------------------------------------------
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- operations ------------------------------------------------------------------
    /// Fires once through the holder; a gun other than an assault gun also lets go of the
    /// fire flag, so one press is one shot.
    void Shoot();
    /// The fire button: pressed (true) or released (false).
    void Shoot(bool on) { shoot_bool = on; }
    /// The swipe area: a finger on it (true) or lifted (false).
    void touched(bool on) { touched_bool = on; }
    /// The hold-breath button: passes `val` to the look controller and starts the 6-second
    /// cooldown. A press while the cooldown runs changes nothing.
    void Holdbreath(float val);
    /// End of the cooldown: the breath is released, the circle refilled, the button usable.
    void hold_breath_normal();
    /// The short wait after waking is over.
    void wait_done() { isWait = true; }

    /// The gun in the holder's hand, or nullptr.
    Gun* currentGun() const;

    static void Reflect(ClassBuilder<FPSInputControllerMobile>& c) {
        c.Field("gunHanddle", &FPSInputControllerMobile::gunHanddle)
            .Field("FPSmotor", &FPSInputControllerMobile::FPSmotor)
            .Field("TouchSensMult", &FPSInputControllerMobile::TouchSensMult)
            .Field("fpscontroler", &FPSInputControllerMobile::fpscontroler)
            .Field("holdbreath_circle", &FPSInputControllerMobile::holdbreath_circle)
            .Field("stealth_bool", &FPSInputControllerMobile::stealth_bool)
            .Field("xSpeed", &FPSInputControllerMobile::xSpeed)
            .Field("ySpeed", &FPSInputControllerMobile::ySpeed)
            .Field("pointer_x", &FPSInputControllerMobile::pointer_x)
            .Field("pointer_y", &FPSInputControllerMobile::pointer_y)
            .Field("val", &FPSInputControllerMobile::val)
            .Field("touched_bool", &FPSInputControllerMobile::touched_bool)
            .Field("bullet_counter", &FPSInputControllerMobile::bullet_counter)
            .Field("scope_on_off_sound", &FPSInputControllerMobile::scope_on_off_sound)
            .Field("scope_on_off_sound_bool", &FPSInputControllerMobile::scope_on_off_sound_bool)
            .Field("breathin_sound", &FPSInputControllerMobile::breathin_sound)
            .Field("breathout_sound", &FPSInputControllerMobile::breathout_sound)
            .Field("breathin_sound_bool", &FPSInputControllerMobile::breathin_sound_bool)
            .Field("scope_heartbeat_sound", &FPSInputControllerMobile::scope_heartbeat_sound)
            .Field("reload_sound", &FPSInputControllerMobile::reload_sound)
            .Field("shoot_bool", &FPSInputControllerMobile::shoot_bool)
            .Field("mobileSensitivity", &FPSInputControllerMobile::mobileSensitivity)
            .Field("isWait", &FPSInputControllerMobile::isWait)
            .Field("ini_pos", &FPSInputControllerMobile::ini_pos)
            .Field("end_pos", &FPSInputControllerMobile::end_pos)
            .Method("Shoot", static_cast<void (FPSInputControllerMobile::*)(bool)>(&FPSInputControllerMobile::Shoot))
            .Method("touched", &FPSInputControllerMobile::touched)
            .Method("Holdbreath", &FPSInputControllerMobile::Holdbreath)
            .Method("hold_breath_normal", &FPSInputControllerMobile::hold_breath_normal)
            .Method("wait_done", &FPSInputControllerMobile::wait_done);
    }

private:
    void FollowSwipeFinger();
    bool OnSwipeArea(const Vector2& position);
    void AfterFrame();
    void ScopeSounds(const Gun& gun);
    GameObject* StealthButton();
    Text* BulletCounterText();

    bool waitsForStart_ = false;      // a late campaign mission: hold still until `isWait`
    int swipeFinger_ = -1;            // the finger that is on the swipe area, or -1
    bool fingerLifted_ = false;       // it lifted this frame; the flag clears after its last move
    Ref<GameObject> stealthButton_;   // the HUD's hold-breath button
    Ref<GameObject> controllerPanel_; // the HUD's in-mission controls
    Ref<RectLayout> swipeArea_;       // the HUD's swipe area
    Ref<Text> bulletCounterText_;     // the HUD's magazine read-out
};

}  // namespace sniper
