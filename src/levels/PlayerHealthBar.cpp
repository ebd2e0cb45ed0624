/*
 * Copies the health of the current return-fire script to the HUD each frame. Without such a script
 * the health counts as full, which hides the bar.
 */
#include "levels/PlayerHealthBar.h"

#include "levels/ReturnFireScript.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"

SNIPER_COMPONENT(sniper::PlayerHealthBar)

namespace sniper {

void PlayerHealthBar::Update() {
    const ReturnFireScript* script = ReturnFireScript::current.get();
    const float health = script ? script->PlayerHealth : ReturnFireScript::kFullHealth;
    const bool show = health < ReturnFireScript::kFullHealth;
    if (bar && bar->activeSelf() != show) bar->SetActive(show);
    // Health 40 gives 40 / 100 = 0.4; at full health the fill is left untouched.
    if (show && fill) fill->SetFillAmount(health / ReturnFireScript::kFullHealth);
}

void PlayerHealthBar::Reflect(ClassBuilder<PlayerHealthBar>& c) {
    c.Field("bar", &PlayerHealthBar::bar).Field("fill", &PlayerHealthBar::fill);
}

}  // namespace sniper
