/*
 * Draws a gun's figures and sells its upgrades, with one set of sliders and texts filled in two
 * ways. GunSelection writes the current and top values into the fields and calls
 * GetGunFeaturesData, which prints them as "now / top". The upgrade screen uses Redraw, which
 * reads the selected gun and its level from the stored settings and prints "now + gain" for the
 * next level. Paying takes two steps: upgrage_the_gun compares price and coins and opens the
 * pop-up, then upgrade_confirm_using_bc_coins takes the coins, stores the level and redraws. The
 * video path stores the top level directly.
 */
#include "arsenal/GunUpgrades.h"
#include "core/Saturating.h"

#include <cmath>

#include "ads/_ads_manager.h"
#include "arsenal/GunSelection.h"
#include "arsenal/NumberFormat.h"
#include "core/StoredKeys.h"
#include "effects/UVTextureAnimator.h"
#include "frontend/MainMenu.h"
#include "frontend/MenuLinks.h"
#include "mission/SoundControllerGamePlay.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

SNIPER_COMPONENT(sniper::GunUpgrades)

namespace sniper {

namespace nf = numberformat;

namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void Write(const Ref<Text>& t, std::string s) {
    if (t) t->SetText(std::move(s));
}

void Bar(const Ref<Slider>& s, float v) {
    if (s) s->SetValue(v);
}

// Sets only the limits; the value is left to a later Bar call.
void Range(const Ref<Slider>& s, float lo, float hi) {
    if (!s) return;
    s->minValue = lo;
    s->maxValue = hi;
}

}  // namespace

// --- figures and the shown gun -----------------------------------------------------------

float GunUpgrades::ZoomFigure(float zoom) {
    // The magnification the scope's read-out shows at full zoom in a mission (UIManager's
    // 8 + Z / 5), so a level that raises the gun's zoom reads as more, here and there alike.
    return 8.0f + zoom / 5.0f;
}

// No kick reads as 100 and a kick equal to kStabilityScale as 0, so a steadier gun gets the higher
// figure.
float GunUpgrades::StabilityFigure(float stability) { return 100.0f - 100.0f * stability / kStabilityScale; }

// GunSelection stores this key when an owned gun is viewed or a gun is bought, so browsing there
// decides which gun is upgraded here.
int GunUpgrades::ShownGunIndex() { return Prefs().GetInt(keys::gun); }

// Looked up afresh on each call; an index outside the catalogue gives an empty handle, which still
// reads as an empty record.
GunPropertiesRef GunUpgrades::ShownGun() { return GunPropertiesRef::AtIndex(ShownGunIndex()); }

int GunUpgrades::UpgradeLevel(int index) {
    const std::string key = keys::Composed(keys::upgrade_value, index);
    StoredSettings& prefs = Prefs();
    // The same rule as GunData::upgradeIndex over the same key, so a change to one must be made in
    // the other, or the starting level would depend on which ran first. Tier 1 starts at level 3;
    // an unknown index reads tier 0 and starts at 0.
    if (!prefs.HasKey(key)) prefs.SetInt(key, GunPropertiesRef::AtIndex(index)->gunTier * 3);
    return prefs.GetInt(key);
}

// --- the gun-selection view ----------------------------------------------------------------

void GunUpgrades::InitializeSliderValues() {
    // Both sliders of a pair get one shared range, so the current and the upgraded value can be
    // compared by length. Zoom limits are in raw zoom units and stability limits in the converted
    // figure, because that is what the sliders are given later.
    Range(zoomSlider, zoom_slider_init_val, zoom_slider_final_val);
    Range(zoomUpgradeSlider, zoom_slider_init_val, zoom_slider_final_val);
    Range(stabilitySlider, stability_slider_init_val, stability_slider_final_val);
    Range(stabilityUpgradeSlider, stability_slider_init_val, stability_slider_final_val);
    // Read from the store, so guns_catagory_fun has to write the category first. A negative value
    // becomes a huge unsigned one and fails the bounds test like any category past either list;
    // the magazine sliders then keep their earlier range.
    const auto category = static_cast<std::size_t>(Prefs().GetInt(keys::category_val));
    if (category < mag_slider_init_val.size() && category < mag_slider_final_val.size()) {
        Range(magSlider, mag_slider_init_val[category], mag_slider_final_val[category]);
        Range(magUpgradeSlider, mag_slider_init_val[category], mag_slider_final_val[category]);
    }
    Range(damageSlider, damage_slider_init_val, damage_slider_final_val);
    Range(damageUpgradeSlider, damage_slider_init_val, damage_slider_final_val);
}

void GunUpgrades::GetGunFeaturesData() {
    // The text shows the converted magnification while the slider takes the raw zoom: a zoom of 20
    // sets the slider to 20 and reads as 8 + 20 / 5 = 12.
    zoom_val = ZoomFigure(zoom_current_val);
    zoom_val_final = ZoomFigure(zoom_final_upgradevalue);
    Bar(zoomSlider, zoom_current_val);
    Bar(zoomUpgradeSlider, zoom_final_upgradevalue);
    Write(zoomTxt, nf::Plain(zoom_val) + "x / " + nf::Plain(zoom_val_final) + "x");

    // Here the converted figure feeds the slider too, so a smaller kick gives a longer bar.
    stability_val = StabilityFigure(stability_current_val);
    stability_val_final = StabilityFigure(stability_final_upgradevalue);
    Bar(stabilitySlider, stability_val);
    Bar(stabilityUpgradeSlider, stability_val_final);
    Write(stabilityTxt, nf::TwoDigits(stability_val) + " / " + nf::TwoDigits(stability_val_final));

    // Drawn and printed as it arrives; GunSelection has already truncated it to whole rounds.
    Bar(magSlider, mag_current_val);
    Bar(magUpgradeSlider, mag_final_upgradevalue);
    Write(magTxt, nf::Plain(mag_current_val) + " / " + nf::Plain(mag_final_upgradevalue));

    Bar(damageSlider, damage_current_val);
    Bar(damageUpgradeSlider, damage_final_upgradevalue);
    Write(damageTxt, nf::Plain(damage_current_val) + " / " + nf::Plain(damage_final_upgradevalue));
}

// --- the upgrade screen ----------------------------------------------------------------------

void GunUpgrades::OnEnable() { Redraw(); }

void GunUpgrades::Redraw() {
    // Holding the handle keeps the catalogue entry alive for the whole redraw.
    const GunPropertiesRef gun = ShownGun();
    Write(gunnames, gun->gunName);
    if (main_gun_object)
        if (auto* picture = main_gun_object->GetComponent<Image>()) picture->SetSprite(gun->gunImg);
    // Must come before ShowNowAndNext: it can run GetGunFeaturesData on these same sliders and
    // texts with the top-level values, which the next-level values then have to overwrite.
    if (GunSelection* selection = GunSelection::Instance()) selection->GetGunData();

    const int level = UpgradeLevel(ShownGunIndex());
    const int records = static_cast<int>(gun->gunFeatures.size());
    const GunProperties::GunFeatures now = gun->FeaturesAt(level);
    // With seven records, level 5 still has record 6 to offer, while level 6 fails 7 < 7 and goes
    // to the branch without buttons. An empty table fails too, so nothing is offered.
    if (level + 1 < records) {
        const auto next = static_cast<std::size_t>(level + 1);
        // A level without an entry in the price list costs 0. The price is kept in gun_bc_value
        // because the payment methods charge from it.
        gun_bc_value = next < gun->upgradePrices.size() ? gun->upgradePrices[next].upgradeCoinsPrice : 0.0f;
        Write(gun_bc_value_text, nf::Plain(gun_bc_value));
        ShowUpgradeButtons(true);
        ShowNowAndNext(now, gun->FeaturesAt(level + 1));
    } else {
        ShowUpgradeButtons(false);  // the top level
        // Passing the same record twice makes the two bars of each pair equal and the gains 0.
        ShowNowAndNext(now, now);
    }

    Bar(side_bar_Slider, static_cast<float>(level));
    // MAX appears from kTopLevel upwards, the bare level number below it.
    Write(sideBar_upgradationNum, level > kTopLevel - 1 ? "MAX" : std::to_string(level));
}

// Coins and video are offered or withdrawn together, as neither has a level to give at the top.
void GunUpgrades::ShowUpgradeButtons(bool show) {
    Show(bc_upgrade_btn, show);
    Show(watch_ad_button, show);
}

void GunUpgrades::ShowNowAndNext(const GunProperties::GunFeatures& now, const GunProperties::GunFeatures& next) {
    // Besides drawing, this leaves the values in the fields. The next level goes into the
    // *_next_upgradevalue fields, apart from the *_final_upgradevalue ones that GunSelection
    // fills.
    zoom_current_val = now.zoom;
    zoom_next_upgradevalue = next.zoom;
    zoom_val = ZoomFigure(now.zoom);
    zoom_val_next = ZoomFigure(next.zoom);
    Bar(zoomSlider, now.zoom);
    Bar(zoomUpgradeSlider, next.zoom);
    // The gain is the difference of the two magnifications, not of the raw zooms: going from zoom
    // 20 to 25 is 12 to 13, a gain of 1.
    Write(zoomTxt, nf::Plain(zoom_val) + "x + " + nf::OneDecimal(zoom_val_next - zoom_val) + "x");

    stability_current_val = now.stability;
    stability_next_upgradevalue = next.stability;
    stability_val = StabilityFigure(now.stability);
    stability_val_next = StabilityFigure(next.stability);
    Bar(stabilitySlider, stability_val);
    Bar(stabilityUpgradeSlider, stability_val_next);
    // Less kick gives a higher figure, so a steadier next level shows as a positive gain.
    Write(stabilityTxt, nf::TwoDigits(stability_val) + " + " + nf::TwoDigits(stability_val_next - stability_val));

    mag_current_val = mag_val = now.mag;
    mag_next_upgradevalue = next.mag;
    Bar(magSlider, now.mag);
    Bar(magUpgradeSlider, next.mag);
    Write(magTxt, nf::TwoDigits(now.mag) + " + " + nf::Plain(next.mag - now.mag));

    damage_current_val = damage_val = now.damage;
    damage_next_upgradevalue = next.damage;
    Bar(damageSlider, now.damage);
    Bar(damageUpgradeSlider, next.damage);
    Write(damageTxt, nf::Plain(now.damage) + " + " + nf::Plain(next.damage - now.damage));
}

// --- paying ---------------------------------------------------------------------------------

void GunUpgrades::upgrage_the_gun(int val) {
    StoredSettings& prefs = Prefs();
    // Counted before val is looked at, so a press with another val adds to GameStates and does
    // nothing more.
    prefs.SetInt(keys::GameStates, SaturatingAdd(prefs.GetInt(keys::GameStates), 1));
    if (val != 0) return;
    // Strictly greater, so 300 coins are enough for a price of 300. With too few, the offer
    // replaces the pop-up.
    if (gun_bc_value > static_cast<float>(prefs.GetInt(keys::bc_coins))) {
        menulinks::ShowTooFewCoinsOffer();
        return;
    }
    Show(pop_up_parent, true);
    Show(pop_up_upgrade_confirmation, true);
    // The pop-up repeats the price text already on the screen, so the two agree; the formatted
    // number stands in when there is no such text.
    Write(pop_up_upgrade_currency_text, (gun_bc_value_text ? gun_bc_value_text->text() : nf::Plain(gun_bc_value)) + " BC");
    // The three confirm buttons share the pop-up, so the other two are switched off explicitly.
    Show(bc_confirm_btn, true);
    Show(kc_confirm_btn, false);
    Show(coupon_confirm_btn, false);
}

void GunUpgrades::upgrade_confirm_using_bc_coins() {
    StoredSettings& prefs = Prefs();
    // Gun and level are read again instead of kept from the opening of the pop-up, so the test
    // below works on what is stored now. The price comes from the last Redraw and loses any
    // fraction: 250.5 would charge 250.
    const int index = ShownGunIndex();
    const int level = UpgradeLevel(index);
    const int price = static_cast<int>(gun_bc_value);
    // The pop-up stays up after a confirmation: a second press must not take coins the
    // player no longer has, nor raise the gun past its top level.
    if (price > prefs.GetInt(keys::bc_coins) || level >= kTopLevel) return;
    // The coins are stored before UpdateCoins is called, and the level before Redraw, which reads
    // it back and, while a further level exists, sets gun_bc_value to that level's price.
    prefs.SetInt(keys::bc_coins, prefs.GetInt(keys::bc_coins) - price);
    menulinks::UpdateCoins();
    prefs.SetInt(keys::Composed(keys::upgrade_value, index), SaturatingAdd(level, 1));
    Celebrate();
    Redraw();
}

// Confirming leaves the pop-up open, so this is what takes it down.
void GunUpgrades::close_upgrade_popup() {
    Show(pop_up_upgrade_confirmation, false);
    Show(pop_up_parent, false);
}

void GunUpgrades::OpenUpgradeView() {
    // The selection screen goes off first, so the two are not on together. Activating this object
    // then brings OnEnable, which draws the gun stored under keys::gun.
    if (MainMenu* menu = MainMenu::instance.get(); menu && menu->gunSelection) menu->gunSelection->SetActive(false);
    gameObject()->SetActive(true);
}

void GunUpgrades::WatchAdToUpgradeGun() {
    // Only requests the video; no level changes here. Without an ads manager the press has no
    // effect.
    if (_ads_manager* ads = _ads_manager::Instance()) ads->show_rewarded_video(kVideoUpgradeCode);
}

void GunUpgrades::UpgradeFullyGunWithVideo() {
    // Jumps to the top from whatever level is stored and takes no coins. It must be stored before
    // Redraw, which reads the level back.
    Prefs().SetInt(keys::Composed(keys::upgrade_value, ShownGunIndex()), kTopLevel);
    Celebrate();
    ShowUpgradeButtons(false);
    Redraw();
}

void GunUpgrades::Celebrate() {
    // Glow and sound are independent: a missing animator or sound controller drops its own part
    // only.
    if (main_gun_object)
        if (auto* glow = main_gun_object->GetComponentInChildren<UVTextureAnimator>()) glow->UpgradedEffects();
    if (SoundControllerGamePlay::instance) SoundControllerGamePlay::instance->PlayUpgradedGunSound();
}

// --- reflection -----------------------------------------------------------------------------

void GunUpgrades::Reflect(ClassBuilder<GunUpgrades>& c) {
    // The strings match the member spellings, and a renamed member keeps its old published name
    // until its string is changed too. The *_next_upgradevalue fields are computed in
    // ShowNowAndNext and are not listed.
    c.Field("main_gun_object", &GunUpgrades::main_gun_object)
        .Field("gunnames", &GunUpgrades::gunnames)
        .Field("zoomSlider", &GunUpgrades::zoomSlider)
        .Field("zoomUpgradeSlider", &GunUpgrades::zoomUpgradeSlider)
        .Field("stabilitySlider", &GunUpgrades::stabilitySlider)
        .Field("stabilityUpgradeSlider", &GunUpgrades::stabilityUpgradeSlider)
        .Field("magSlider", &GunUpgrades::magSlider)
        .Field("magUpgradeSlider", &GunUpgrades::magUpgradeSlider)
        .Field("damageSlider", &GunUpgrades::damageSlider)
        .Field("damageUpgradeSlider", &GunUpgrades::damageUpgradeSlider)
        .Field("zoomTxt", &GunUpgrades::zoomTxt)
        .Field("stabilityTxt", &GunUpgrades::stabilityTxt)
        .Field("magTxt", &GunUpgrades::magTxt)
        .Field("damageTxt", &GunUpgrades::damageTxt)
        .Field("zoom_slider_init_val", &GunUpgrades::zoom_slider_init_val)
        .Field("zoom_slider_final_val", &GunUpgrades::zoom_slider_final_val)
        .Field("zoom_current_val", &GunUpgrades::zoom_current_val)
        .Field("zoom_final_upgradevalue", &GunUpgrades::zoom_final_upgradevalue)
        .Field("stability_slider_init_val", &GunUpgrades::stability_slider_init_val)
        .Field("stability_slider_final_val", &GunUpgrades::stability_slider_final_val)
        .Field("stability_current_val", &GunUpgrades::stability_current_val)
        .Field("stability_final_upgradevalue", &GunUpgrades::stability_final_upgradevalue)
        .Field("damage_slider_init_val", &GunUpgrades::damage_slider_init_val)
        .Field("damage_slider_final_val", &GunUpgrades::damage_slider_final_val)
        .Field("damage_current_val", &GunUpgrades::damage_current_val)
        .Field("damage_final_upgradevalue", &GunUpgrades::damage_final_upgradevalue)
        .Field("mag_current_val", &GunUpgrades::mag_current_val)
        .Field("mag_final_upgradevalue", &GunUpgrades::mag_final_upgradevalue)
        .Field("mag_slider_init_val", &GunUpgrades::mag_slider_init_val)
        .Field("mag_slider_final_val", &GunUpgrades::mag_slider_final_val)
        .Field("footer_images", &GunUpgrades::footer_images)
        .Field("gun_bc_value_text", &GunUpgrades::gun_bc_value_text)
        .Field("gun_kc_value_text", &GunUpgrades::gun_kc_value_text)
        .Field("gun_coupon_value_text", &GunUpgrades::gun_coupon_value_text)
        .Field("gun_bc_value", &GunUpgrades::gun_bc_value)
        .Field("bc_upgrade_btn", &GunUpgrades::bc_upgrade_btn)
        .Field("watch_ad_button", &GunUpgrades::watch_ad_button)
        .Field("side_bar_Slider", &GunUpgrades::side_bar_Slider)
        .Field("sideBar_upgradationNum", &GunUpgrades::sideBar_upgradationNum)
        .Field("pop_up_parent", &GunUpgrades::pop_up_parent)
        .Field("pop_up_upgrade_confirmation", &GunUpgrades::pop_up_upgrade_confirmation)
        .Field("pop_up_upgrade_currency_text", &GunUpgrades::pop_up_upgrade_currency_text)
        .Field("bc_confirm_btn", &GunUpgrades::bc_confirm_btn)
        .Field("kc_confirm_btn", &GunUpgrades::kc_confirm_btn)
        .Field("coupon_confirm_btn", &GunUpgrades::coupon_confirm_btn)
        .Method("InitializeSliderValues", &GunUpgrades::InitializeSliderValues)
        .Method("GetGunFeaturesData", &GunUpgrades::GetGunFeaturesData)
        .Method("upgrage_the_gun", &GunUpgrades::upgrage_the_gun)
        .Method("upgrade_confirm_using_bc_coins", &GunUpgrades::upgrade_confirm_using_bc_coins)
        .Method("close_upgrade_popup", &GunUpgrades::close_upgrade_popup)
        .Method("OpenUpgradeView", &GunUpgrades::OpenUpgradeView)
        .Method("WatchAdToUpgradeGun", &GunUpgrades::WatchAdToUpgradeGun)
        .Method("UpgradeFullyGunWithVideo", &GunUpgrades::UpgradeFullyGunWithVideo);
}

}  // namespace sniper
