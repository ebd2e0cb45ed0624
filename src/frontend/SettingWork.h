#pragma once
// The menu's settings panel: look sensitivity, the fire-control layout (two toggles) and
// its sub-pages with their tabs. Opening it in the menu scene shows the stored values;
// the large banner stands beside it while it is open.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/SpriteRef.h"

namespace sniper {

class SettingWork : public Component {
public:
    static constexpr int kMenuSceneBuildIndex = 1;

    Ref<Slider> sensitcitySlider;
    Ref<Toggle> PlaySideToggle_first;   ///< "controlSide" 0
    Ref<Toggle> PlaySideToggle_second;  ///< "controlSide" 1, the mirrored layout
    std::vector<Ref<GameObject>> SettingPanels;  ///< the sub-pages
    std::vector<Ref<Image>> ForHighlight;        ///< one tab image per sub-page
    SpriteRef highlightSprite, normalSprite;

    /// The slider moved: stores it as "sensitiveSlider".
    void SensitivtySlider();
    /// The first layout switched on: "controlSide" 0.
    void checkStateFirst();
    /// The mirrored layout switched on: "controlSide" 1.
    void checkStateSecond();
    /// Shows sub-page `page` with its tab highlighted; the others hide.
    void ShowSettingPanel(int page);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(ClassBuilder<SettingWork>& c) {
        c.Field("sensitcitySlider", &SettingWork::sensitcitySlider)
            .Field("PlaySideToggle_first", &SettingWork::PlaySideToggle_first)
            .Field("PlaySideToggle_second", &SettingWork::PlaySideToggle_second)
            .Field("SettingPanels", &SettingWork::SettingPanels)
            .Field("ForHighlight", &SettingWork::ForHighlight)
            .Field("highlightSprite", &SettingWork::highlightSprite)
            .Field("normalSprite", &SettingWork::normalSprite)
            .Method("SensitivtySlider", &SettingWork::SensitivtySlider)
            .Method("checkStateFirst", &SettingWork::checkStateFirst)
            .Method("checkStateSecond", &SettingWork::checkStateSecond)
            .Method("ShowSettingPanel", &SettingWork::ShowSettingPanel);
    }
};

}  // namespace sniper
