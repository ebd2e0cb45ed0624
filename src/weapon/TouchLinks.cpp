/*
 * Finds parts of the mission screens by searching the loaded scenes and returns plain pointers.
 * The HUD getters go through Hud and the camera getters through the briefing script, while the
 * swipe area is recognised by its event wiring. Nothing is cached here, so a repeated call repeats
 * the search, and callers have to test for nullptr.
 */
#include "weapon/TouchLinks.h"

#include "mission/UIManager.h"
#include "mission/mission_briefing_script.h"
#include "platform/camera/Camera.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"

namespace sniper::touchlinks {

namespace {
/// The first `T` in the loaded scenes that is live; else the first one switched off.
template <class T> T* LiveFirst() {
    T* fallback = nullptr;
    for (T* c : FindObjectsOfType<T>(true)) {
        if (c->IsActiveAndEnabled()) return c;
        if (!fallback) fallback = c;
    }
    return fallback;
}

// Passing true lets the search find a camera that is switched off at the moment.
Camera* CameraOn(const Ref<GameObject>& go) { return go ? go->GetComponentInChildren<Camera>(true) : nullptr; }
}  // namespace

UIManager* Hud() { return LiveFirst<UIManager>(); }

GameObject* HudStealthButton() {
    UIManager* hud = Hud();
    return hud ? hud->stealthButton.get() : nullptr;
}

GameObject* HudControllerPanel() {
    UIManager* hud = Hud();
    return hud ? hud->controllerPanel.get() : nullptr;
}

Text* HudBulletCounter() {
    UIManager* hud = Hud();
    return hud ? hud->bullet_counter_text.get() : nullptr;
}

RectLayout* HudSwipeArea() {
    // No field names the swipe area, so it is found by its press binding: the method must be
    // called Swipe and the target must be a UIManager. A match without a RectLayout does not end
    // the search.
    for (HoldButton* button : FindObjectsOfType<HoldButton>(true))
        for (const MethodBinding& b : button->onPointerDown)
            if (b.IsValid() && b.method->name == "Swipe" && dynamic_cast<UIManager*>(b.target.get()))
                if (auto* rect = button->GetComponent<RectLayout>()) return rect;
    return nullptr;
}

Camera* BriefingFpsCamera() {
    mission_briefing_script* briefing = LiveFirst<mission_briefing_script>();
    return briefing ? CameraOn(briefing->fps_camera) : nullptr;
}

Camera* BriefingGunViewCamera() {
    mission_briefing_script* briefing = LiveFirst<mission_briefing_script>();
    return briefing ? CameraOn(briefing->GunViewCamera) : nullptr;
}

void SetInteractable(GameObject* button, bool on) {
    // Accepts nullptr, so the result of a look-up such as HudStealthButton can be passed straight
    // in.
    if (!button) return;
    if (auto* b = button->GetComponent<Button>()) b->interactable = on;
    if (auto* h = button->GetComponent<HoldButton>()) h->interactable = on;
}

}  // namespace sniper::touchlinks
