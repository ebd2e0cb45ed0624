// The upgrade screen: the figures, the level indicator, paying with coins and the video
// to the top, on a small screen built around the catalogue's first gun (zoom 20 at level
// 0, level 6 for 1500 coins).
#include <gtest/gtest.h>

#include "ads/_ads_manager.h"
#include "arsenal/GunUpgrades.h"
#include "core/StoredKeys.h"
#include "effects/UVTextureAnimator.h"
#include "mission/UIManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/os/OperatingSystem.h"
#include "support/GameFixture.h"

namespace sniper {
namespace {

// Upgrades starts inactive so that Open can switch it on once the objects it refers to are there.
// In the pop-up BcConfirm starts hidden while KcConfirm and CouponConfirm start active, so the
// tests can tell that choosing coins turns the first on and the other two off.
constexpr const char* kScreen = R"(
name: Screen
children:
  - name: Ads
    components: [ { _ads_manager: {} } ]
  - name: GunView
    children:
      - name: Model
        components:
          - MeshRenderer: { materials: [ranger_body] }
          - UVTextureAnimator: { AnimatedMaterialsNotInstance: [ { name: glow, colors: { _TintColor: [1, 1, 1, 1] } } ] }
  - name: Zoom
    components: [ { Slider: { minValue: 0, maxValue: 100 } } ]
  - name: ZoomNext
    components: [ { Slider: { minValue: 0, maxValue: 100 } } ]
  - name: Stability
    components: [ { Slider: { minValue: 0, maxValue: 100 } } ]
  - name: Side
    components: [ { Slider: { minValue: 0, maxValue: 6 } } ]
  - { name: Name, components: [ { Text: {} } ] }
  - { name: ZoomTxt, components: [ { Text: {} } ] }
  - { name: StabilityTxt, components: [ { Text: {} } ] }
  - { name: MagTxt, components: [ { Text: {} } ] }
  - { name: DamageTxt, components: [ { Text: {} } ] }
  - { name: Price, components: [ { Text: {} } ] }
  - { name: Level, components: [ { Text: {} } ] }
  - { name: UpgradeBtn }
  - { name: VideoBtn }
  - name: PopUp
    active: false
    children:
      - { name: Confirm, active: false }
      - { name: Currency, components: [ { Text: {} } ] }
      - { name: BcConfirm, active: false }
      - { name: KcConfirm }
      - { name: CouponConfirm }
  - name: Upgrades
    active: false
    components:
      - GunUpgrades:
          main_gun_object: Screen/GunView
          gunnames: Screen/Name#Text
          zoomSlider: Screen/Zoom#Slider
          zoomUpgradeSlider: Screen/ZoomNext#Slider
          stabilitySlider: Screen/Stability#Slider
          zoomTxt: Screen/ZoomTxt#Text
          stabilityTxt: Screen/StabilityTxt#Text
          magTxt: Screen/MagTxt#Text
          damageTxt: Screen/DamageTxt#Text
          zoom_slider_init_val: 40
          gun_bc_value_text: Screen/Price#Text
          bc_upgrade_btn: Screen/UpgradeBtn
          watch_ad_button: Screen/VideoBtn
          side_bar_Slider: Screen/Side#Slider
          sideBar_upgradationNum: Screen/Level#Text
          pop_up_parent: Screen/PopUp
          pop_up_upgrade_confirmation: Screen/PopUp/Confirm
          pop_up_upgrade_currency_text: Screen/PopUp/Currency#Text
          bc_confirm_btn: Screen/PopUp/BcConfirm
          kc_confirm_btn: Screen/PopUp/KcConfirm
          coupon_confirm_btn: Screen/PopUp/CouponConfirm
)";

class GunUpgradesTest : public test::GameFixture {
protected:
    // The gun, its level and the coins are stored before the screen is switched on, so it finds
    // them when it first reads its figures. The frame at the end lets it finish showing them.
    void Open(int level, int coins) {
        OperatingSystem::Get()->SetInternetReachability(NetworkReachability::ViaLocalArea);  // videos need a network
        Prefs().SetInt(keys::gun, 0);
        Prefs().SetInt(keys::Composed(keys::upgrade_value, 0), level);
        Prefs().SetInt(keys::bc_coins, coins);
        Load(kScreen);
        Find("Screen/Upgrades")->SetActive(true);
        Frames(1);
    }
    GunUpgrades* Screen() { return Find("Screen/Upgrades")->GetComponent<GunUpgrades>(); }
    std::string TextOf(const std::string& name) { return Find("Screen/" + name)->GetComponent<Text>()->text(); }
    // Looks at the parents too. PopUp/Confirm counts as shown only if PopUp itself has been
    // switched on.
    bool Shown(const std::string& name) { return Find("Screen/" + name)->activeInHierarchy(); }
    int Level() { return Prefs().GetInt(keys::Composed(keys::upgrade_value, 0)); }
};

TEST_F(GunUpgradesTest, FiguresOfTheZoomAndTheStabilityScale) {
    Open(0, 0);
    // The zoom figure is the scope's magnification at full zoom in the mission, so the
    // next level's higher zoom reads as a gain here as it does there (not "4x + -0.5x").
    EXPECT_FLOAT_EQ(GunUpgrades::ZoomFigure(20), 12.0f);
    // The mission's own readout for the same zoom must agree, so a change to one formula needs the
    // same change in the other.
    EXPECT_EQ(UIManager::ZoomReadout(20, 1, 0, 1), "12.0x");
    EXPECT_FLOAT_EQ(GunUpgrades::StabilityFigure(3), 80.0f);
    // Level 0 of the first gun: zoom 20, next 22.3; stability 8, next 7.5; magazine 5, 5; damage 55, 65.
    EXPECT_EQ(TextOf("ZoomTxt"), "12x + 0.5x");
    // A lower stability value reads as a higher figure. The figures fit 100 - value * 100 / 15: 3
    // gives 80, 8 gives 46.7 shown as 47, and 7.5 gives 50, a gain of 3.3 shown as 03.
    EXPECT_EQ(TextOf("StabilityTxt"), "47 + 03");
    EXPECT_EQ(TextOf("MagTxt"), "05 + 0");
    EXPECT_EQ(TextOf("DamageTxt"), "55 + 10");
    EXPECT_EQ(TextOf("Name"), "Ranger");
    EXPECT_FLOAT_EQ(Find("Screen/Zoom")->GetComponent<Slider>()->value(), 20.0f);
    EXPECT_FLOAT_EQ(Find("Screen/ZoomNext")->GetComponent<Slider>()->value(), 22.3f);

    // The gun selection's now-and-top pair (zoom 20 now, 34 at the top).
    GunUpgrades* s = Screen();
    // With these two fields set, the text changes from "now + gain" to "now / top". The zoom
    // figures fit 8 + zoom / 5, so 20 reads 12 and 34 reads 14.8. GetGunFeaturesData has to be
    // called for the new values to show.
    s->zoom_current_val = 20;
    s->zoom_final_upgradevalue = 34;
    s->GetGunFeaturesData();
    EXPECT_EQ(TextOf("ZoomTxt"), "12x / 14.8x");
}

TEST_F(GunUpgradesTest, ExactlyEnoughCoinsBuysLevelSixAndTheScreenThenReadsMax) {
    Open(5, 1500);
    EXPECT_EQ(TextOf("Level"), "5");
    EXPECT_EQ(TextOf("Price"), "1500");
    EXPECT_TRUE(Shown("UpgradeBtn"));

    // The argument 0 means coins. This press only opens the confirmation; the coins are taken and
    // the level raised by the confirm call below.
    Screen()->upgrage_the_gun(0);
    EXPECT_TRUE(Shown("PopUp/Confirm"));
    EXPECT_TRUE(Shown("PopUp/BcConfirm"));
    EXPECT_FALSE(Shown("PopUp/KcConfirm"));
    EXPECT_FALSE(Shown("PopUp/CouponConfirm"));
    EXPECT_EQ(TextOf("PopUp/Currency"), "1500 BC");

    Screen()->upgrade_confirm_using_bc_coins();
    EXPECT_EQ(Prefs().GetInt(keys::bc_coins), 0);
    EXPECT_EQ(Level(), 6);
    EXPECT_EQ(TextOf("Level"), "MAX");
    EXPECT_FALSE(Shown("UpgradeBtn"));
    EXPECT_FALSE(Shown("VideoBtn"));
    // The glow belongs to the top level and is switched on by the purchase itself, with no frame
    // run in between.
    EXPECT_TRUE(Find("Screen/GunView/Model")->GetComponent<UVTextureAnimator>()->glowing());

    // The pop-up is still up: a second press takes nothing and goes no higher.
    Screen()->upgrade_confirm_using_bc_coins();
    EXPECT_EQ(Prefs().GetInt(keys::bc_coins), 0);
    EXPECT_EQ(Level(), 6);
}

TEST_F(GunUpgradesTest, TooFewCoinsOpensNoConfirmationButEveryPressCounts) {
    Open(2, 749);  // level 3 costs 750
    // Read after Open, so the difference counts the presses alone. Two calls of upgrage_the_gun
    // add 2, and the confirm call between them adds nothing.
    const int before = Prefs().GetInt(keys::GameStates);
    Screen()->upgrage_the_gun(0);
    EXPECT_FALSE(Shown("PopUp/Confirm"));
    // The confirm call must check the price again itself: with 749 coins against 750 it changes
    // neither the level nor the coins.
    Screen()->upgrade_confirm_using_bc_coins();  // however the confirm button is reached
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Prefs().GetInt(keys::bc_coins), 749);
    Screen()->upgrage_the_gun(1);  // another money type: counted, nothing else
    EXPECT_EQ(Prefs().GetInt(keys::GameStates), before + 2);
    EXPECT_FALSE(Shown("PopUp/Confirm"));
}

TEST_F(GunUpgradesTest, TheVideoAsksForItsCodeAndItsGrantJumpsFromTwoToTheTop) {
    Open(2, 0);
    // Only asks for the video. The request depends on the network that Open sets up, and the level
    // stays at 2 until the grant.
    Screen()->WatchAdToUpgradeGun();
    EXPECT_EQ(trace.Count("ad", {{"kind", "rewarded"}, {"action", "request"}, {"code", "17"}}), 1u);
    EXPECT_EQ(Level(), 2);  // nothing until the video is watched

    // Called directly in place of a watched video. It goes from 2 straight to 6, passing over
    // levels 3 to 5, and takes no coins, of which there are none.
    Screen()->UpgradeFullyGunWithVideo();
    EXPECT_EQ(Level(), 6);
    EXPECT_EQ(TextOf("Level"), "MAX");
    EXPECT_FALSE(Shown("UpgradeBtn"));
    EXPECT_FALSE(Shown("VideoBtn"));
    // Frames are run so that the material change reaches the trace. The glow must stand after the
    // model's own material and not replace it, and it may be recorded more than once.
    Frames(2);
    EXPECT_GE(trace.Count("material", {{"path", "Screen/GunView/Model"}, {"value", "ranger_body, glow"}}), 1u);
}

}  // namespace
}  // namespace sniper
