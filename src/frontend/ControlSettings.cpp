/*
 * Carries the sensitivity and layout settings between the stored preferences and the widgets of a
 * settings screen. The Show functions read the preferences; StoreSensitivity and ChooseSide write
 * them. No state is kept here, and null widgets are skipped.
 */
#include "frontend/ControlSettings.h"

#include "core/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace sniper::controlsettings {

namespace {

constexpr int kLabelChild = 1;

void SetLabelAlpha(Toggle* toggle, float alpha) {
    // Index 1 needs at least two children; a toggle with fewer has no label to change.
    if (!toggle || toggle->transform()->childCount() <= kLabelChild) return;
    if (auto* label = toggle->transform()->GetChild(kLabelChild)->gameObject()->GetComponent<Image>())
        label->SetAlpha(alpha);
}

}  // namespace

void ShowSensitivity(Slider* slider) {
    if (slider) slider->SetValue(Prefs().GetFloat(keys::sensitiveSlider, keys::kSensitivityDefault));
}

void StoreSensitivity(const Slider* slider) {
    if (slider) Prefs().SetFloat(keys::sensitiveSlider, slider->value());
}

void ShowStoredSide(Toggle* first, Toggle* second) {
    // Any stored value other than 1 selects the first layout.
    Toggle* stored = Prefs().GetInt(keys::controlSide) == kMirroredSide ? second : first;
    if (!stored) return;
    stored->SetIsOn(true);
    SetLabelAlpha(stored, kChosenAlpha);
}

void ChooseSide(Toggle* chosen, Toggle* other, int side) {
    // A toggle going off must not store its own side over the one just chosen.
    if (!chosen || !chosen->isOn()) return;
    Prefs().SetInt(keys::controlSide, side);
    SetLabelAlpha(chosen, kChosenAlpha);
    SetLabelAlpha(other, kOtherAlpha);
}

}  // namespace sniper::controlsettings
