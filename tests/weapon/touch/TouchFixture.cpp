/*
 * Builds small scenes from text and plays finger gestures on them frame by frame, so that tests
 * can read the resulting view, HUD and gun state. A test first calls MakeRig, which loads the
 * optional HUD and then the player rig; the accessors look objects up by the fixed paths used in
 * those texts. The gesture helpers write a touch into the engine's input and then run a frame, so
 * the controllers have already reacted when a helper returns.
 */
#include "weapon/touch/TouchFixture.h"

#include <cmath>

#include "platform/input/Input.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "weapon/FPSController.h"
#include "weapon/FPSInputControllerMobile.h"
#include "weapon/GunHanddle.h"

SNIPER_COMPONENT(sniper::test::CountingGun)

namespace sniper::test {

namespace {

std::string Num(float v) { return std::to_string(v); }

// The values are spliced between raw string pieces, and the indentation inside them is part of the
// YAML structure. The gun counts as a sniper gun only when neither assault nor mortar is asked
// for.
std::string RigYaml(const RigOptions& o) {
    return R"(
name: Player
children:
  - name: Rig
    position: [0, 1.5, 0]
    rotation: [)" + Num(o.pitch) + R"(, 0, 0]
    components:
      - GunHanddle: {}
      - FPSController: {}
      - FPSInputControllerMobile:
          fpscontroler: "Rig#FPSController"
          scope_on_off_sound: "Rig/Sounds/ScopeClick#AudioSource"
          breathin_sound: "Rig/Sounds/BreathIn#AudioSource"
          breathout_sound: "Rig/Sounds/BreathOut#AudioSource"
          scope_heartbeat_sound: "Rig/Sounds/Heartbeat#AudioSource"
    children:
      - name: MainCamera
        tag: MainCamera
        components: [ {Camera: {fieldOfView: 40}} ]
      - name: GunViewCamera
        components: [ {Camera: {fieldOfView: 40, depth: 1}} ]
      - name: Gun
        components:
          - CountingGun: { Clip: )" + std::to_string(o.clip) + ", assult_gun: " + (o.assault ? "true" : "false") +
           ", sniper_gun: " + (o.assault || o.mortar ? "false" : "true") +
           ", this_is_mortor: " + (o.mortar ? "true" : "false") + R"( }
      - name: Sounds
        children:
          - name: ScopeClick
            components: [ {AudioSource: {clip: click, playOnAwake: false}} ]
          - name: BreathIn
            components: [ {AudioSource: {clip: zoom_in, playOnAwake: false}} ]
          - name: BreathOut
            components: [ {AudioSource: {clip: zoom_out, playOnAwake: false}} ]
          - name: Heartbeat
            components: [ {AudioSource: {clip: click, playOnAwake: false, volume: 0.8}} ]
)";
}

// The longer delimiter is needed because the button handlers contain a closing parenthesis
// followed by a quote, which would end a plain raw string early.
const char* kHudYaml = R"yaml(
name: HUD
components:
  - Canvas: {}
  - UIManager:
      controllerPanel: ControllerPanel
      stealthButton: ControllerPanel/Stealth
      bullet_counter_text: ControllerPanel/Counter
children:
  - name: ControllerPanel
    components: [ {RectLayout: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}} ]
    children:
      - name: SwipeArea
        components:
          - RectLayout: {anchorMin: [0, 0], anchorMax: [0.7, 1], sizeDelta: [0, 0]}
          - HoldButton: {onPointerDown: ["/HUD#UIManager.Swipe(1)"], onPointerUp: ["/HUD#UIManager.Swipe(0)"]}
      - name: Stealth
        components: [ {RectLayout: {}}, {Button: {}} ]
        children:
          - name: Circle
            components: [ {RectLayout: {}}, {Image: {fillMethod: radial}} ]
      - name: Counter
        components: [ {RectLayout: {}}, {Text: {text: "9"}} ]
)yaml";

}  // namespace

TouchTest::TouchTest() {
    // These statics outlive a test, so each test starts by setting them back.
    Gun::Active = true;
    Gun::Var1 = Gun::dummyVar = 0;
}

TouchTest::~TouchTest() = default;

void TouchTest::MakeRig(const RigOptions& options) {
    // The HUD goes first so that the rig's controllers can find it from their first frame, and the
    // warm-up runs once both are loaded.
    if (options.hud) Load(kHudYaml);
    Load(RigYaml(options));
    Frames(options.warmupFrames);
}

Vector2 TouchTest::centre() const { return Engine::Get().input().screenSize * 0.5f; }

// Runs one frame with finger 0 at this position. The first call lands the finger and later calls
// move it, until LiftFinger ends the touch.
void TouchTest::HoldFinger(const Vector2& position) {
    Touch t;
    t.fingerId = 0;
    t.position = position;
    engine.input().SetTouch(t);
    engine.Frame(kDt);
}

void TouchTest::LiftFinger() {
    engine.input().EndTouch(0);
    engine.Frame(kDt);
}

// Lands at the centre for one frame and then moves in even steps: 600 px over one second at 60
// frames a second is 10 px a frame. With a duration of 0 or less the whole distance is covered in
// a single step.
void TouchTest::Swipe(float dx, float dy, float seconds) {
    const Vector2 origin = centre();
    Touch t;
    t.fingerId = 0;
    t.position = origin;
    engine.input().SetTouch(t);
    engine.Frame(kDt);
    for (double elapsed = kDt;; elapsed += kDt) {
        const double f = seconds > 0 ? std::min(1.0, elapsed / seconds) : 1.0;
        // Worked out from the origin each time instead of summed up, so the last position is
        // exactly the full distance away.
        t.position = origin + Vector2{dx, dy} * static_cast<float>(f);
        engine.input().SetTouch(t);
        // The lift shares a frame with the last movement. A still frame in between would leave no
        // movement for the glide to start from.
        if (f >= 1.0) engine.input().EndTouch(0);
        engine.Frame(kDt);
        if (f >= 1.0) return;
    }
}

// Null when there is no rig, as for the other component accessors here.
FPSController* TouchTest::look() const { return rig() ? rig()->GetComponent<FPSController>() : nullptr; }
FPSInputControllerMobile* TouchTest::touch() const {
    return rig() ? rig()->GetComponent<FPSInputControllerMobile>() : nullptr;
}
GunHanddle* TouchTest::holder() const { return rig() ? rig()->GetComponent<GunHanddle>() : nullptr; }
CountingGun* TouchTest::gun() const {
    GameObject* go = At("Player/Rig/Gun");
    return go ? go->GetComponent<CountingGun>() : nullptr;
}

// Degrees from the world's z axis, positive towards x: a forward of equal x and z gives 45. The
// camera must exist, so MakeRig has to come first.
float TouchTest::heading() const {
    const Vector3 f = At("Player/Rig/MainCamera")->transform()->forward();
    return std::atan2(f.x, f.z) * math::kRad2Deg;
}

float TouchTest::elevation() const {
    const Vector3 f = At("Player/Rig/MainCamera")->transform()->forward();
    // Rounding can push the y of a unit vector slightly past 1, where asin would return NaN.
    return std::asin(math::Clamp(f.y, -1.0f, 1.0f)) * math::kRad2Deg;
}

// Null unless the rig was made with the HUD.
Image* TouchTest::circle() const {
    GameObject* go = At("HUD/ControllerPanel/Stealth/Circle");
    return go ? go->GetComponent<Image>() : nullptr;
}

Text* TouchTest::bulletCounter() const {
    GameObject* go = At("HUD/ControllerPanel/Counter");
    return go ? go->GetComponent<Text>() : nullptr;
}

}  // namespace sniper::test
