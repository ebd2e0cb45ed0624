// The settings panels: the stored sensitivity and fire-control layout, shown and chosen.
#include <gtest/gtest.h>

#include "core/StoredKeys.h"
#include "frontend/Sensivityslider.h"
#include "frontend/SettingWork.h"
#include "support/GameFixture.h"

namespace sniper {
namespace {

// Serves both panel classes: `cls` names the component and the handlers that the slider and
// toggles call. `extra` lands between the component's fields and the children, so each of its
// lines needs six spaces of indent and a newline at the end.
std::string Panel(const std::string& cls, const std::string& extra) {
    // The root loads inactive, so that opening the panel is a separate step. The slider starts at
    // 1 and the labels at alpha 0.5; other values seen later were put there by the panel.
    return "name: Settings\nactive: false\ncomponents:\n  - " + cls +
           ":\n      sensitcitySlider: Settings/Slider#Slider\n"
           "      PlaySideToggle_first: Settings/First#Toggle\n"
           "      PlaySideToggle_second: Settings/Second#Toggle\n" + extra +
           "children:\n"
           "  - name: Slider\n    components: [ { Slider: { minValue: 0.1, maxValue: 2, value: 1, onValueChanged: [\"Settings#" +
           cls + ".SensitivtySlider\"] } } ]\n"
           "  - name: Group\n    components: [ { ToggleGroup: {} } ]\n"
           "  - name: First\n    components: [ { Toggle: { group: Settings/Group#ToggleGroup, onValueChanged: [\"Settings#" +
           cls + ".checkStateFirst\"] } } ]\n"
           "    children: [ { name: Back }, { name: Label, components: [ { Image: { color: [1, 1, 1, 0.5] } } ] } ]\n"
           "  - name: Second\n    components: [ { Toggle: { group: Settings/Group#ToggleGroup, onValueChanged: [\"Settings#" +
           cls + ".checkStateSecond\"] } } ]\n"
           "    children: [ { name: Back }, { name: Label, components: [ { Image: { color: [1, 1, 1, 0.5] } } ] } ]\n"
           "  - { name: Cover, active: false }\n"
           "  - { name: PageA }\n  - { name: PageB }\n"
           "  - { name: TabA, components: [ { Image: {} } ] }\n  - { name: TabB, components: [ { Image: {} } ] }\n";
}

class SettingsTest : public test::GameFixture {
protected:
    void Open(const std::string& cls, const std::string& extra = "") {
        LoadScene("Menu Scene");
        Load(Panel(cls, extra));
        // The panel shows the stored values when it is activated, so a test that needs certain
        // ones writes them before calling Open.
        Find("Settings")->SetActive(true);
    }
    // This helper hides the type of the same name inside the class, hence the qualified
    // sniper::Slider here and in the tests.
    float Slider() { return Find("Settings/Slider")->GetComponent<sniper::Slider>()->value(); }
    Toggle* T(const char* n) { return Find(std::string("Settings/") + n)->GetComponent<Toggle>(); }
    // The fourth colour component is the alpha: 1 on the chosen layout's label, 0.5 on the other.
    float LabelAlpha(const char* n) { return Find(std::string("Settings/") + n + "/Label")->GetComponent<Image>()->color.w; }
};

TEST_F(SettingsTest, AFreshStoreOpensAtThreeQuartersOnTheFirstLayout) {
    Open("SettingWork");
    // This is the value 0.75 itself, not three quarters of the slider's range, which runs from 0.1
    // to 2.
    EXPECT_FLOAT_EQ(Slider(), 0.75f);
    EXPECT_TRUE(T("First")->isOn());
    EXPECT_FALSE(T("Second")->isOn());
    EXPECT_FLOAT_EQ(LabelAlpha("First"), 1.0f);
}

TEST_F(SettingsTest, ChoosingTheSecondLayoutStoresItAndDimsTheFirst) {
    Open("SettingWork");
    T("Second")->SetIsOn(true);  // the group switches the first off, which changes nothing
    // The layout is stored as an index, 0 for the first and 1 for the second.
    EXPECT_EQ(Prefs().GetInt(keys::controlSide), 1);
    EXPECT_FLOAT_EQ(LabelAlpha("Second"), 1.0f);
    EXPECT_FLOAT_EQ(LabelAlpha("First"), 0.5f);
    // Setting the value runs the slider's handler, which stores it straight away; there is no
    // separate save step.
    Find("Settings/Slider")->GetComponent<sniper::Slider>()->SetValue(1.5f);
    EXPECT_FLOAT_EQ(Prefs().GetFloat(keys::sensitiveSlider), 1.5f);

    // Opened again, the panel shows what was stored.
    Find("Settings")->SetActive(false);
    // Reopening must not bring back the values of a fresh store, the first layout and 0.75.
    Find("Settings")->SetActive(true);
    EXPECT_TRUE(T("Second")->isOn());
    EXPECT_FLOAT_EQ(Slider(), 1.5f);
}

TEST_F(SettingsTest, SubPagesShowOneAtATimeWithTheirTabLit) {
    // Pages and tabs pair up by position: entry 1 of SettingPanels goes with entry 1 of
    // ForHighlight.
    Open("SettingWork", "      SettingPanels: [Settings/PageA, Settings/PageB]\n"
                        "      ForHighlight: [Settings/TabA#Image, Settings/TabB#Image]\n"
                        "      highlightSprite: tab_lit\n      normalSprite: tab_plain\n");
    // Both pages load active, so showing page 1 also needs page 0 switched off.
    Find("Settings")->GetComponent<SettingWork>()->ShowSettingPanel(1);
    EXPECT_FALSE(Find("Settings/PageA")->activeSelf());
    EXPECT_TRUE(Find("Settings/PageB")->activeSelf());
    EXPECT_EQ(Find("Settings/TabA")->GetComponent<Image>()->sprite.name(), "tab_plain");
    EXPECT_EQ(Find("Settings/TabB")->GetComponent<Image>()->sprite.name(), "tab_lit");
}

TEST_F(SettingsTest, TheOtherSettingsPanelShowsTheStoredLayoutAndCoversTheTopBar) {
    Prefs().SetInt(keys::controlSide, 1);
    Prefs().SetFloat(keys::sensitiveSlider, 0.4f);
    Open("Sensivityslider", "      topbarhider: Settings/Cover\n");
    // The cover is inactive in the panel text, so it is the opening that turned it on.
    EXPECT_TRUE(Find("Settings/Cover")->activeSelf());
    EXPECT_TRUE(T("Second")->isOn());
    EXPECT_FLOAT_EQ(Slider(), 0.4f);
    // The store held 1 before this, so the 0 read back must come from the toggle's handler.
    T("First")->SetIsOn(true);
    EXPECT_EQ(Prefs().GetInt(keys::controlSide), 0);
}

}  // namespace
}  // namespace sniper
