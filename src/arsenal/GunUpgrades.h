#pragma once
// The gun upgrade screen. Each gun has seven upgrade levels (0 to 6, stored under
// "upgrade_value" + gun index); the screen shows zoom, stability, magazine and damage as
// pairs of bars (now and next level), sells the next level for coins ("bc_coins"), or
// jumps straight to the top level for a rewarded video. The gun selection shows the same
// bars with the top-level values through GetGunFeaturesData.
//
// The gun shown is the one the gun selection stands on: viewing an owned gun stores it
// under "gun", and only owned guns open this screen.
//
// Figures: zoom 8 + Z / 5 with "x" ("12x" for 20), the scope's magnification at full zoom
// in a mission, so an upgrade that raises the zoom reads as a gain; stability
// 100 - 100 * S / 15 in two digits ("80" for 3); the level indicator reads "MAX" at 6.

#include <string>
#include <vector>

#include "arsenal/GunProperties.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Image;
class Slider;
class Text;

class GunUpgrades : public Component {
public:
    static constexpr int kTopLevel = 6;            ///< the last upgrade level
    static constexpr int kVideoUpgradeCode = 17;   ///< reward code of the to-the-top video
    static constexpr float kStabilityScale = 15;   ///< a kick of 15 degrees shows as 0

    Ref<GameObject> main_gun_object;  ///< the gun view; the shown model carries the glow
    Ref<Text> gunnames;
    Ref<Slider> zoomSlider, zoomUpgradeSlider, stabilitySlider, stabilityUpgradeSlider;
    Ref<Slider> magSlider, magUpgradeSlider, damageSlider, damageUpgradeSlider;
    Ref<Text> zoomTxt, stabilityTxt, magTxt, damageTxt;

    float zoom_slider_init_val = 40, zoom_slider_final_val = 0;  ///< designer: zoom bar range
    float zoom_current_val = 0, zoom_val = 0, zoom_val_next = 0, zoom_next_upgradevalue = 0;
    float zoom_val_final = 0, zoom_final_upgradevalue = 0;
    float stability_slider_init_val = 0, stability_slider_final_val = 100;  ///< designer
    float stability_current_val = 0, stability_val = 0, stability_val_next = 0, stability_next_upgradevalue = 0;
    float stability_val_final = 0, stability_final_upgradevalue = 0;
    float damage_slider_init_val = 0, damage_slider_final_val = 100;  ///< designer
    float damage_current_val = 0, damage_val = 0, damage_next_upgradevalue = 0, damage_final_upgradevalue = 0;
    float mag_current_val = 0, mag_val = 0, mag_next_upgradevalue = 0, mag_final_upgradevalue = 0;
    std::vector<float> mag_slider_init_val, mag_slider_final_val;  ///< designer: per gun category

    std::vector<Ref<Image>> footer_images;
    Ref<Text> gun_bc_value_text, gun_kc_value_text, gun_coupon_value_text;
    float gun_bc_value = 0;  ///< coin price of the next level
    Ref<GameObject> bc_upgrade_btn, watch_ad_button;
    Ref<Slider> side_bar_Slider;
    Ref<Text> sideBar_upgradationNum;
    Ref<GameObject> pop_up_parent, pop_up_upgrade_confirmation;
    Ref<Text> pop_up_upgrade_currency_text;
    Ref<GameObject> bc_confirm_btn, kc_confirm_btn, coupon_confirm_btn;

    // --- figures ---------------------------------------------------------------------
    /// 8 + zoom / 5: the magnification the mission's read-out shows at full zoom.
    static float ZoomFigure(float zoom);
    /// 100 - 100 * stability / 15.
    static float StabilityFigure(float stability);

    // --- the shown gun ---------------------------------------------------------------
    /// Index of the gun shown (the stored "gun").
    static int ShownGunIndex();
    static GunPropertiesRef ShownGun();
    /// Upgrade level of gun `index`; created as its tier * 3 on the first read.
    static int UpgradeLevel(int index);

    // --- called by the gun selection -------------------------------------------------
    /// Sets the range of both bars of each pair.
    void InitializeSliderValues();
    /// Shows the current and top values stored in the *_current_val and
    /// *_final_upgradevalue fields (the gun-selection view).
    void GetGunFeaturesData();

    // --- buttons ---------------------------------------------------------------------
    /// Counts the press in "GameStates"; with 0 (coins) opens the confirmation, or the
    /// menu's too-few-coins offer when the balance is below the price.
    void upgrage_the_gun(int val);
    /// Pays the price and raises the shown gun one level, with glow and sound; the screen
    /// redraws in place (switching it off and on would also switch off the glowing model
    /// it holds). Refused when the balance no longer covers the price or the gun is at the top.
    void upgrade_confirm_using_bc_coins();
    /// Closes the confirmation pop-up (its close and confirm controls).
    void close_upgrade_popup();
    /// The gun selection's upgrade button: the selection view gives way to this screen.
    void OpenUpgradeView();
    /// Asks for the to-the-top video (reward code 17).
    void WatchAdToUpgradeGun();
    /// The grant of that video: the shown gun goes to level 6, with glow and sound.
    void UpgradeFullyGunWithVideo();

    /// Redraws the screen for the shown gun.
    void OnEnable() override;

    static void Reflect(ClassBuilder<GunUpgrades>& c);

private:
    void ShowUpgradeButtons(bool show);
    void ShowNowAndNext(const GunProperties::GunFeatures& now, const GunProperties::GunFeatures& next);
    void Celebrate();
    void Redraw();
};

}  // namespace sniper
