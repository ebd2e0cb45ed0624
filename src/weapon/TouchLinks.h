#pragma once
// What the touch and look controllers need from the mission screens: the HUD's
// hold-breath button, bullet counter, control panel and swipe area, and the briefing's
// cameras. Each is looked up in the loaded scenes, live screens first, else one that is
// switched off; nullptr while the scene has none.
//
// None of these look-ups is meant for a per-frame path: callers resolve once (when they
// first run, or on a press) and keep the result as a handle.

namespace sniper {
class Camera;
class GameObject;
class RectLayout;
class Text;
class UIManager;
}  // namespace sniper

namespace sniper::touchlinks {

/// The mission HUD, or nullptr.
UIManager* Hud();
/// The HUD's hold-breath button (`stealthButton`) and control panel (`controllerPanel`).
GameObject* HudStealthButton();
GameObject* HudControllerPanel();
/// The HUD's magazine read-out (`bullet_counter_text`).
Text* HudBulletCounter();
/// The HUD's swipe area: the press-and-hold control whose press goes to the HUD's
/// `Swipe` handler, or nullptr.
RectLayout* HudSwipeArea();

/// The camera on the briefing's player camera object (`fps_camera`) and on its gun view
/// object (`GunViewCamera`).
Camera* BriefingFpsCamera();
Camera* BriefingGunViewCamera();

/// Makes the button on `button` (a Button or a HoldButton) take presses or not.
void SetInteractable(GameObject* button, bool on);

}  // namespace sniper::touchlinks
