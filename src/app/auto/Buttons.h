#pragma once
// What the automatic player looks for on screen before it presses: whether an object is
// shown, and the button that runs a given handler.

#include <optional>
#include <string>
#include <variant>

#include "platform/object/GameObject.h"
#include "platform/ui/Button.h"

namespace sniper::autoplay {

/// Whether `go` is there and shown.
inline bool Shown(const GameObject* go) { return go && go->activeInHierarchy(); }

/// The clickable button below `root` whose click runs `method` (with `arg`, when given);
/// nullptr when `root` is hidden or no such button can be pressed.
inline GameObject* ButtonRunning(GameObject* root, const std::string& method,
                                 std::optional<int> arg = std::nullopt) {
    if (!Shown(root)) return nullptr;
    for (Button* button : root->GetComponentsInChildren<Button>()) {
        if (!button->IsClickable()) continue;
        for (const MethodBinding& binding : button->onClick) {
            if (!binding.method || binding.method->name != method) continue;
            if (arg && !(std::holds_alternative<int>(binding.arg) && std::get<int>(binding.arg) == *arg)) continue;
            return button->gameObject();
        }
    }
    return nullptr;
}

}  // namespace sniper::autoplay
