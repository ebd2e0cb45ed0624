/*
 * Drives the menu screen where guns and bullets are browsed, bought and equipped. Opening it
 * restores the stored gun, then guns_catagory_fun picks the category and passes on to ChangeGun or
 * bullet_click_fun, which swap the visible view and set the buttons by ownership. The static
 * current entries and category_val carry the choice between calls, and buying acts on them. Stored
 * settings hold ownership, coins and last choices, so closing a purchase simply replays the stored
 * item. Gun figures are also pushed into GunUpgrades, which draws its own bars from them.
 */
#include "arsenal/GunSelection.h"

#include <cmath>
#include <cstdlib>

#include "arsenal/GlobalManager.h"
#include "core/AdRequests.h"
#include "core/StoredKeys.h"
#include "effects/rotate_object.h"
#include "frontend/MainMenu.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"

SNIPER_COMPONENT(sniper::GunSelection)

namespace sniper {

namespace {

void SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

// Null for a negative index or one past the end, which lets designer lists be shorter than the
// number of categories or bars. The pointer aims into the list itself, so it must not outlive a
// change to that list.
template <class T> const T* At(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<std::size_t>(i)] : nullptr;
}

bool Owned(keys::Key prefix, int index) { return Prefs().GetInt(keys::Composed(prefix, index)) == 1; }

// Rounds to the nearest whole number with halves away from zero, so 2.5 gives "3". BuyArms depends
// on this plain form, since it parses the price text back into a number.
std::string WholeNumber(float value) { return std::to_string(static_cast<long long>(std::lround(value))); }

/// Stability as the screens show it: 100 for a gun that does not kick.
float ShownStability(float stability) { return 100.0f - 100.0f * stability / 15.0f; }

void SpinGunView(const Ref<GameObject>& view) {
    if (rotate_object* turntable = view ? view->GetComponent<rotate_object>() : nullptr) turntable->RotateGun();
}

}  // namespace

void GunSelection::Reflect(ClassBuilder<GunSelection>& c) {
    using G = GunSelection;
    // The strings are literals, so renaming a member leaves its published name as it was. The
    // static current entries are not listed; OnEnable and the click methods set them.
    c.Field("gunUpgrades", &G::gunUpgrades)
        .Field("gun_name_text", &G::gun_name_text)
        .Field("guns_descriptions_text", &G::guns_descriptions_text)
        .Field("tag_text", &G::tag_text)
        .Field("Guns", &G::Guns)
        .Field("bullets", &G::bullets)
        .Field("cat_panels", &G::cat_panels)
        .Field("bullets_highligher_img", &G::bullets_highligher_img)
        .Field("guns_catagory_img", &G::guns_catagory_img)
        .Field("yellow_img_under_cat", &G::yellow_img_under_cat)
        .Field("tagsColour", &G::tagsColour)
        .Field("main_gun_object", &G::main_gun_object)
        .Field("main_bullet_object", &G::main_bullet_object)
        .Field("gunCamera", &G::gunCamera)
        .Field("coinsButtonForGunPurchase", &G::coinsButtonForGunPurchase)
        .Field("sold_text_obj", &G::sold_text_obj)
        .Field("gunLocked", &G::gunLocked)
        .Field("buyBtns", &G::buyBtns)
        .Field("upgrade_btn", &G::upgrade_btn)
        .Field("equip_btn", &G::equip_btn)
        .Field("pop_parent_panel", &G::pop_parent_panel)
        .Field("shop_panel", &G::shop_panel)
        .Field("main_panel_gun_selection", &G::main_panel_gun_selection)
        .Field("gun_bc_value_text", &G::gun_bc_value_text)
        .Field("watchVideoTxt", &G::watchVideoTxt)
        .Field("sniper_slider", &G::sniper_slider)
        .Field("assult_slider", &G::assult_slider)
        .Field("objects_to_hide_for_catgry", &G::objects_to_hide_for_catgry)
        .Field("gunStats", &G::gunStats)
        .Field("statBars", &G::statBars)
        .Field("statTexts", &G::statTexts)
        .Field("itemReceivedPanel", &G::itemReceivedPanel)
        .Field("AllGuns_image", &G::AllGuns_image)
        .Field("itemReceivedText", &G::itemReceivedText)
        .Field("multiPurposeADPopUp", &G::multiPurposeADPopUp)
        .Field("category_val", &G::category_val)
        .Field("needGunFocus", &G::needGunFocus)
        .Method("guns_catagory_fun", &G::guns_catagory_fun)
        .Method("ChangeGun", &G::ChangeGun)
        .Method("bullet_click_fun", &G::bullet_click_fun)
        .Method("Equip", &G::Equip)
        .Method("BuyArms", &G::BuyArms)
        .Method("WatchVideo", &G::WatchVideo)
        .Method("CloseItemReceived", &G::CloseItemReceived)
        .Method("GetCategory", &G::GetCategory)
        .Method("GetGunData", &G::GetGunData);
}

GunSelection* GunSelection::Instance() {
    // The scene is searched only while the cached reference is empty, and what is found is kept
    // for later calls. With no such component in the scene the result is null.
    if (_instance) return _instance.get();
    if (GunSelection* found = FindObjectOfType<GunSelection>(true)) _instance = Ref<GunSelection>(found);
    return _instance.get();
}

void GunSelection::Awake() {
    // Instance() may have published a component before its Awake, and a later one must not
    // displace it.
    if (!_instance) _instance = this;
}

void GunSelection::OnDestroy() {
    // A second component being destroyed leaves the published one in place.
    if (_instance.get() == this) _instance.reset();
}

// Null for an index outside Guns, an unset reference or an object without a GunData, so callers
// need one test only.
GunData* GunSelection::GunAt(int g) const {
    const Ref<GameObject>* go = At(Guns, g);
    return go && *go ? (*go)->GetComponent<GunData>() : nullptr;
}

BulletData* GunSelection::BulletAt(int b) const {
    const Ref<GameObject>* go = At(bullets, b);
    return go && *go ? (*go)->GetComponent<BulletData>() : nullptr;
}

// Relies on the GunType values 0 to 2 being the category numbers; reordering the enum would shift
// the panels, tabs and underlines.
int GunSelection::CategoryOf(GunType type) { return static_cast<int>(type); }

bool GunSelection::SoldForCoins(int g) { return (g >= 0 && g <= 4) || (g >= 16 && g <= 18); }

// --- opening and leaving the screen -------------------------------------------------------

void GunSelection::OnEnable() {
    SetActive(gunCamera, true);
    // The gun and its entry have to be set before GetCategory, which takes the category from that
    // entry. The bullet index is static, so it still holds the last bullet shown.
    currentGunIndex = Prefs().GetInt(keys::gun);
    currentGunData = Ref<GunData>(GunAt(currentGunIndex));
    currentBulletData = Ref<BulletData>(BulletAt(currentBulletIndex));
    GetCategory();
}

void GunSelection::OnDisable() {
    if (currentGunData) currentGunData->gameObject()->SetActive(false);
    if (currentBulletData) currentBulletData->gameObject()->SetActive(false);
    // Leaving re-arms the scroll, so the next opening moves the list to the gun again.
    needGunFocus = true;
    SetActive(gunCamera, false);
}

void GunSelection::GetCategory() {
    // Without a current entry the sniper category, 0, opens.
    guns_catagory_fun(currentGunData ? CategoryOf(currentGunData->gunProperties->gunType) : 0);
}

// --- categories -----------------------------------------------------------------------

bool GunSelection::FocusPosition(int category, int i, float& position) {
    // Each place down the list lowers the position by 1/15: gun 6 gives 1 - 6/15 = 0.6 and gun 24
    // gives 1 - 24/15 = -0.6.
    const float slide = 1.0f - static_cast<float>(i) / 15.0f;
    if (category == CategoryOf(GunType::Assault)) {
        // Past gun 17 the list slides by the same steps as the sniper list, and runs past
        // its bottom end for guns 23 and 24.
        position = i <= 17 ? 1.0f : i > 24 ? 0.0f : slide;
        return true;
    }
    if (category == CategoryOf(GunType::Sniper)) {
        // Guns 0 to 3 stay at the top, gun 4 gives about 0.73, gun 11 about 0.27, and from 12 on
        // the list rests at the bottom.
        position = i <= 3 ? 1.0f : i < 12 ? slide : 0.0f;
        return true;
    }
    // The position is left untouched here, so the caller must test the result before using it.
    return false;
}

void GunSelection::guns_catagory_fun(int c) {
    // The old category's underline and panel go off while category_val still names them. Choosing
    // the same category again therefore switches them off and back on.
    if (const auto* under = At(yellow_img_under_cat, category_val)) SetActive(*under, false);
    if (const auto* panel = At(cat_panels, category_val)) SetActive(*panel, false);
    category_val = c;
    // Must be stored before InitializeSliderValues below, which picks the magazine range by this
    // key.
    Prefs().SetInt(keys::category_val, c);
    if (const auto* under = At(yellow_img_under_cat, c)) SetActive(*under, true);
    if (const auto* panel = At(cat_panels, c)) SetActive(*panel, true);

    if (c > 2) {
        SetActive(gunStats, false);
        SetText(watchVideoTxt, "Watch Ad To\nGet This Bullet");
        bullet_click_fun(Prefs().GetInt(keys::bullet));
    } else {
        // Ranges go in before ChangeGun, whose call to GetGunData sets the slider values.
        if (GunUpgrades* upgrades = Upgrades()) upgrades->InitializeSliderValues();
        SetActive(gunStats, true);
        SetText(watchVideoTxt, "Watch Ad To\nGet This Gun");
        // Each class reopens on the gun stored under its own key, which ShowOwnedGun writes; a
        // locked gun that was merely viewed is not remembered.
        const keys::Key typeKey = c == 2 ? keys::LMG : c == 1 ? keys::Assault : keys::Sniper;
        ChangeGun(Prefs().GetInt(typeKey));
    }

    if (!needGunFocus) return;
    // Spent on the first category shown, even one whose list does not scroll, so later tab changes
    // keep the player's own scroll position.
    needGunFocus = false;
    float position = 1.0f;
    if (!FocusPosition(c, currentGunIndex, position)) return;
    // Only Sniper and Assault get past FocusPosition, so anything but Assault means the sniper
    // list here.
    const Ref<ScrollRect>& list = c == CategoryOf(GunType::Assault) ? assult_slider : sniper_slider;
    if (list) list->SetVerticalNormalizedPosition(position);
}

// --- a gun ----------------------------------------------------------------------------

void GunSelection::ChangeGun(int g) {
    GunData* entry = GunAt(g);
    // Tested before anything is changed, so a bad index leaves the shown gun alone.
    if (!entry) return;
    // The tab is chosen by category_val, which guns_catagory_fun therefore updates before it calls
    // here.
    if (const auto* tab = At(guns_catagory_img, category_val); tab && *tab)
        (*tab)->SetSprite(GlobalManager::Instance()->GunSprite(g));
    SetActive(main_bullet_object, false);
    SetActive(main_gun_object, true);
    SpinGunView(main_gun_object);

    // The old view is hidden before the new one is shown; when g is already the current gun, the
    // reverse order would leave it hidden.
    if (currentGunData) {
        currentGunData->gameObject()->SetActive(false);
        if (currentGunData->highLight) currentGunData->highLight->SetActive(false);
    }
    currentGunIndex = g;
    currentGunData = Ref<GunData>(entry);
    entry->gameObject()->SetActive(true);
    if (entry->highLight) entry->highLight->SetActive(true);

    // Reads currentGunData, so it has to follow the assignment above.
    GetGunData();
    const GunProperties& gun = *entry->gunProperties;
    // Ownership is looked up by sibling position but the choice is stored as g, so Guns must list
    // the entries in sibling order for both to mean the same gun.
    if (!Owned(keys::gun, entry->gunIndex())) {
        ShowLockedGun(g);
        return;
    }
    ShowOwnedGun(g, gun, *entry);
}

void GunSelection::ShowLockedGun(int g) {
    SetActive(buyBtns, true);
    SetActive(gunLocked, true);
    SetActive(sold_text_obj, false);
    SetActive(upgrade_btn, false);
    SetActive(equip_btn, false);
    // Guns 5 to 15 and those from 19 on show no coin button.
    SetActive(coinsButtonForGunPurchase, SoldForCoins(g));
}

// The class key brings this gun back when its category is opened, and keys::gun when the screen is
// opened. The latter is also the gun that GunUpgrades works on.
void GunSelection::ShowOwnedGun(int g, const GunProperties& gun, const GunData& data) {
    // Looking at an owned gun chooses it, without a press on equip.
    Prefs().SetInt(GunTypeKey(gun.gunType), g);
    SetActive(sold_text_obj, true);
    SetActive(gunLocked, false);
    SetActive(buyBtns, false);
    // At level 6 nothing is left to upgrade.
    SetActive(upgrade_btn, data.upgradeIndex() != kTopUpgradeLevel);
    SetActive(equip_btn, true);
    Prefs().SetInt(keys::gun, g);
}

void GunSelection::GetGunData() {
    if (!currentGunData) return;
    const GunProperties& gun = *currentGunData->gunProperties;
    SetText(gun_name_text, gun.gunName);
    SetText(guns_descriptions_text, gun.gunDescription);
    SetText(tag_text, gun.tags);
    // A gun type with no entry in tagsColour keeps the colour already on the text.
    if (tag_text)
        if (const Color* colour = At(tagsColour, static_cast<int>(gun.gunType))) tag_text->SetColor(*colour);
    SetText(gun_bc_value_text, WholeNumber(gun.gunPrices.gunCoinsPrice));
    ShowGunStats(*currentGunData);
    HandUpgradesTheFeatures(*currentGunData);
}

GunUpgrades* GunSelection::Upgrades() const {
    // The search includes inactive objects, so an upgrade view that is hidden is still found.
    return gunUpgrades ? gunUpgrades.get() : FindObjectOfType<GunUpgrades>(true);
}

void GunSelection::HandUpgradesTheFeatures(const GunData& data) {
    GunUpgrades* upgrades = Upgrades();
    if (!upgrades) return;
    const GunProperties& gun = *data.gunProperties;
    const GunProperties::GunFeatures now = gun.FeaturesAt(data.upgradeIndex());
    const GunProperties::GunFeatures top = gun.FeaturesAt(kTopUpgradeLevel);
    // The fields are filled first and the closing GetGunFeaturesData call draws from them.
    // Stability goes over as the raw kick because that method converts it itself, whereas the
    // magazine is cut to whole rounds here.
    upgrades->zoom_current_val = now.zoom;
    upgrades->zoom_final_upgradevalue = top.zoom;
    upgrades->mag_current_val = std::trunc(now.mag);
    upgrades->mag_final_upgradevalue = std::trunc(top.mag);
    upgrades->stability_current_val = now.stability;
    upgrades->stability_final_upgradevalue = top.stability;
    upgrades->damage_current_val = now.damage;
    upgrades->damage_final_upgradevalue = top.damage;
    upgrades->GetGunFeaturesData();
}

void GunSelection::ShowGunStats(const GunData& data) {
    const GunProperties& gun = *data.gunProperties;
    const GunProperties::GunFeatures now = gun.FeaturesAt(data.upgradeIndex());
    const GunProperties::GunFeatures top = gun.FeaturesAt(kTopUpgradeLevel);
    // A kick of 3 shows as 100 - 100 * 3 / 15 = 80. Converting before dividing makes a steadier
    // gun fill more of its bar, although its raw kick is smaller.
    const float shown[] = {now.zoom, std::trunc(now.mag), ShownStability(now.stability), now.damage};
    const float best[] = {top.zoom, std::trunc(top.mag), ShownStability(top.stability), top.damage};
    for (int i = 0; i < 4; ++i) {
        // A figure of 80 against 90 at the top fills 80 / 90, about 0.89. A top figure of zero,
        // like the zoom of an empty feature table, gives an empty bar rather than a division by
        // zero.
        if (const auto* bar = At(statBars, i); bar && *bar)
            (*bar)->SetFillAmount(best[i] > 0.0f ? shown[i] / best[i] : 0.0f);
        if (const auto* text = At(statTexts, i)) SetText(*text, WholeNumber(shown[i]));
    }
}

// --- a bullet -------------------------------------------------------------------------

void GunSelection::bullet_click_fun(int b) {
    BulletData* entry = BulletAt(b);
    if (!entry) return;
    // Switched off for owned and locked bullets alike; ChangeGun decides it again when a gun comes
    // back.
    SetActive(upgrade_btn, false);
    SetActive(main_bullet_object, true);
    SetActive(main_gun_object, false);
    if (currentBulletData) {
        currentBulletData->gameObject()->SetActive(false);
        if (currentBulletData->highLight) currentBulletData->highLight->SetActive(false);
    }
    currentBulletIndex = b;
    currentBulletData = Ref<BulletData>(entry);
    entry->gameObject()->SetActive(true);
    if (entry->highLight) entry->highLight->SetActive(true);

    const BulletProperties& bullet = *entry->bulletProperties;
    SetText(gun_name_text, bullet.bulletName);
    SetText(guns_descriptions_text, bullet.bulletDescription);
    SetText(gun_bc_value_text, WholeNumber(bullet.bulletPrices.bulletCoinsPrice));
    const bool owned = Owned(keys::bullet, b);
    // Only an owned bullet becomes the stored choice, so a look at a locked one is forgotten when
    // the category is next opened.
    if (owned) Prefs().SetInt(keys::bullet, b);
    SetActive(sold_text_obj, owned);
    SetActive(gunLocked, !owned);
    SetActive(buyBtns, !owned);
    SetActive(equip_btn, owned);
}

// --- equipping, buying, videos ------------------------------------------------------------

void GunSelection::Equip() {
    // The gun is handed over before the panel changes, so mode selection opens with it already
    // set.
    if (currentGunData) GlobalManager::Instance()->SetGunProperties(currentGunData->gunProperties);
    if (MainMenu* menu = MainMenu::instance.get()) menu->ChangePanel(menu->mode_selection_panel.get());
}

void GunSelection::BuyArms(int moneyType) {
    const bool bullets = category_val > 2;
    long long price = 0;
    // The price is the figure on the screen, so ChangeGun or bullet_click_fun must have filled the
    // text for the current item.
    if (gun_bc_value_text) price = std::atoll(gun_bc_value_text->text().c_str());
    const int coins = Prefs().GetInt(keys::bc_coins);
    // A refusal ends in a video offer for the current item, and with no current item nothing
    // happens. Having exactly the price is enough: 800 coins buy an item for 800 and leave 0.
    if (moneyType != kCoinsMoney || coins < price || (bullets ? !currentBulletData : !currentGunData)) {
        if (bullets && currentBulletData)
            OfferVideo("bullet", currentBulletData->bulletProperties->bulletName, kBulletUnlockReward);
        else if (!bullets && currentGunData)
            OfferVideo("gun", currentGunData->gunProperties->gunName, kGunUnlockReward);
        return;
    }
    Prefs().SetInt(keys::bc_coins, static_cast<int>(coins - price));
    if (bullets) {
        Prefs().SetInt(keys::Composed(keys::bullet, currentBulletIndex), 1);
        // Selecting the new item as well lets CloseItemReceived reopen it from the stored key.
        Prefs().SetInt(keys::bullet, currentBulletIndex);
        ShowItemReceived(GlobalManager::Instance()->BulletSprite(currentBulletIndex),
                         currentBulletData->bulletProperties->bulletName);
    } else {
        Prefs().SetInt(keys::Composed(keys::gun, currentGunIndex), 1);
        Prefs().SetInt(keys::gun, currentGunIndex);
        ShowItemReceived(GlobalManager::Instance()->GunSprite(currentGunIndex),
                         currentGunData->gunProperties->gunName);
    }
    if (MainMenu::instance) MainMenu::instance->UpdateCoins();
}

void GunSelection::ShowItemReceived(const SpriteRef& picture, const std::string& name) {
    SetActive(itemReceivedPanel, true);
    if (AllGuns_image) AllGuns_image->SetSprite(picture);
    SetText(itemReceivedText, name);
}

void GunSelection::OfferVideo(const std::string& what, const std::string& name, int reward) {
    if (!multiPurposeADPopUp) return;
    // The reward number travels with the offer, 16 for a bullet and 11 for a gun, the same numbers
    // WatchVideo uses.
    multiPurposeADPopUp->SetActive("Not Enough Money!!!\n Watch AD to Get this " + what + " \"" + name + "\"", reward);
    multiPurposeADPopUp->SetWatchAdText("WATCH AD TO GET " + name);
}

void GunSelection::WatchVideo() {
    adrequests::ShowRewardedVideo(category_val > 2 ? kBulletUnlockReward : kGunUnlockReward);
}

void GunSelection::CloseItemReceived() {
    SetActive(itemReceivedPanel, false);
    // Choosing the stored item again rereads its ownership, which swaps the buy buttons for the
    // equip button.
    if (category_val > 2) bullet_click_fun(Prefs().GetInt(keys::bullet));
    else ChangeGun(Prefs().GetInt(keys::gun));
}

}  // namespace sniper
