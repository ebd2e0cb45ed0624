#include "weapon/TouchLinks.h"

#include <string>

#include "actors/ComponentByName.h"
#include "platform/camera/Camera.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"

namespace sniper::touchlinks {

Component* FindByClass(std::string_view cls) {
    if (!byname::ClassNamed(cls)) return nullptr;
    Component* fallback = nullptr;
    for (Component* c : FindObjectsOfType<Component>(true)) {
        if (!byname::Is(c, cls)) continue;
        if (c->IsActiveAndEnabled()) return c;
        if (!fallback) fallback = c;
    }
    return fallback;
}

GameObject* ObjectField(const Component* c, std::string_view field) {
    // A reference field describes itself as the path of its object ("HUD/Panel"), with
    // "#Class" appended for a component; "none" when empty.
    std::string text = byname::FieldText(c, field);
    if (text.empty() || text == "none") return nullptr;
    return GameObject::Find(text.substr(0, text.find('#')), true);
}

Component* Hud() { return FindByClass("UIManager"); }

GameObject* HudObject(std::string_view field) { return ObjectField(Hud(), field); }

Text* HudBulletCounter() {
    GameObject* go = HudObject("bullet_counter_text");
    return go ? go->GetComponent<Text>() : nullptr;
}

RectLayout* HudSwipeArea() {
    if (!byname::ClassNamed("UIManager")) return nullptr;
    for (HoldButton* button : FindObjectsOfType<HoldButton>(true))
        for (const MethodBinding& b : button->onPointerDown)
            if (b.IsValid() && b.method->name == "Swipe" && byname::Is(b.target.get(), "UIManager"))
                if (auto* rect = button->GetComponent<RectLayout>()) return rect;
    return nullptr;
}

Camera* BriefingCamera(std::string_view field) {
    GameObject* go = ObjectField(FindByClass("mission_briefing_script"), field);
    return go ? go->GetComponentInChildren<Camera>(true) : nullptr;
}

void SetInteractable(GameObject* button, bool on) {
    if (!button) return;
    if (auto* b = button->GetComponent<Button>()) b->interactable = on;
    if (auto* h = button->GetComponent<HoldButton>()) h->interactable = on;
}

}  // namespace sniper::touchlinks
