/*
 * Loads the stored sensitivity and side into the controls each time the panel is enabled, and
 * hands slider and toggle events to controlsettings, the same functions SettingWork uses, so both
 * panels work on the same settings.
 */
#include "frontend/Sensivityslider.h"

#include "frontend/ControlSettings.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

SNIPER_COMPONENT(sniper::Sensivityslider)

namespace sniper {

void Sensivityslider::OnEnable() {
    controlsettings::ShowSensitivity(sensitcitySlider.get());
    if (topbarhider) topbarhider->SetActive(true);
    controlsettings::ShowStoredSide(PlaySideToggle_first.get(), PlaySideToggle_second.get());
}

void Sensivityslider::SensitivtySlider() { controlsettings::StoreSensitivity(sensitcitySlider.get()); }

void Sensivityslider::checkStateFirst() {
    controlsettings::ChooseSide(PlaySideToggle_first.get(), PlaySideToggle_second.get(), controlsettings::kFirstSide);
}

// The toggle being chosen goes first, so the two are swapped against checkStateFirst.
void Sensivityslider::checkStateSecond() {
    controlsettings::ChooseSide(PlaySideToggle_second.get(), PlaySideToggle_first.get(),
                                controlsettings::kMirroredSide);
}

}  // namespace sniper
