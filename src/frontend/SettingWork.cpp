/*
 * Ties the panel's visibility to the banner size and its controls to the stored settings. Enabling
 * asks for the large banner and disabling for the small one, in whatever scene; slider and toggle
 * events go through controlsettings.
 */
#include "frontend/SettingWork.h"

#include "core/AdRequests.h"
#include "frontend/ControlSettings.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

SNIPER_COMPONENT(sniper::SettingWork)

namespace sniper {

void SettingWork::OnEnable() {
    adrequests::ShowLargeBannerTopRight();
    // Outside the menu scene the controls are left as they are; only the banner changes.
    if (Scenes().activeSceneBuildIndex() != kMenuSceneBuildIndex) return;
    controlsettings::ShowSensitivity(sensitcitySlider.get());
    controlsettings::ShowStoredSide(PlaySideToggle_first.get(), PlaySideToggle_second.get());
}

void SettingWork::OnDisable() { adrequests::ShowSmallBannerTop(); }

void SettingWork::SensitivtySlider() { controlsettings::StoreSensitivity(sensitcitySlider.get()); }

void SettingWork::checkStateFirst() {
    controlsettings::ChooseSide(PlaySideToggle_first.get(), PlaySideToggle_second.get(), controlsettings::kFirstSide);
}

void SettingWork::checkStateSecond() {
    controlsettings::ChooseSide(PlaySideToggle_second.get(), PlaySideToggle_first.get(),
                                controlsettings::kMirroredSide);
}

// A page outside the list hides every sub-page and gives the tabs the normal sprite.
void SettingWork::ShowSettingPanel(int page) {
    for (std::size_t i = 0; i < SettingPanels.size(); ++i) {
        const bool shown = static_cast<int>(i) == page;
        if (SettingPanels[i]) SettingPanels[i]->SetActive(shown);
        // There may be fewer tab images than sub-pages.
        if (i < ForHighlight.size() && ForHighlight[i]) ForHighlight[i]->SetSprite(shown ? highlightSprite : normalSprite);
    }
}

}  // namespace sniper
