#pragma once
// What the touch and look controllers need from the mission screens: the HUD's
// hold-breath button, bullet counter and control panel, and the briefing's cameras.
// Those classes live in the mission folder and may arrive after this one; they are reached
// by their reflected class name and field names, so each call works as soon as the class
// is registered and does nothing while a scene does not carry it.
//
// None of these look-ups is meant for a per-frame path: callers resolve once (when they
// first run, or on a press) and keep the result as a handle.

#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

namespace sniper {
class Camera;
class RectLayout;
class Text;
}  // namespace sniper

namespace sniper::touchlinks {

/// The first component of class `cls` in the loaded scenes, live ones first; an inactive
/// one when no live one exists; nullptr while the class is not registered.
Component* FindByClass(std::string_view cls);
/// The object held by reference field `field` of `c` (an object or a component field).
GameObject* ObjectField(const Component* c, std::string_view field);

/// The mission HUD (UIManager), or nullptr.
Component* Hud();
/// The object of the HUD's reference field `field` ("stealthButton", "controllerPanel").
GameObject* HudObject(std::string_view field);
/// The HUD's magazine read-out (`bullet_counter_text`).
Text* HudBulletCounter();
/// The HUD's swipe area: the press-and-hold control whose press goes to the HUD's
/// `Swipe` handler, or nullptr.
RectLayout* HudSwipeArea();

/// The camera on the briefing script's object field `field` ("fps_camera", "GunViewCamera").
Camera* BriefingCamera(std::string_view field);

/// Makes the button on `button` (a Button or a HoldButton) take presses or not.
void SetInteractable(GameObject* button, bool on);

}  // namespace sniper::touchlinks
