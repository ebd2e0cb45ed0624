#pragma once
// The gun selection screen of the menu: the player browses guns by category (sniper,
// assault, light machine gun) and the bullets, sees a gun's statistics at its level and
// at the top level, buys it with coins or unlocks it by a rewarded video, and equips it.
//
// `Guns` are the gun views (one object per catalogue gun, siblings in catalogue order,
// each with its GunData; one shows at a time) and `bullets` the bullet views likewise.
// The list buttons of `cat_panels` call `ChangeGun(g)` / `bullet_click_fun(b)`.
// A gun or bullet is owned when "gun" + N or "bullet" + N is 1; viewing an owned gun makes
// it the selected gun at once.

#include <string>
#include <vector>

#include "ads/MultiPurposeAdPopUp.h"
#include "arsenal/BulletData.h"
#include "arsenal/GunData.h"
#include "arsenal/GunUpgrades.h"
#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace sniper {

class GunSelection : public Component {
public:
    static constexpr int kBulletsCategory = 3;  ///< categories 0 to 2 follow the gun type
    static constexpr int kGunUnlockReward = 11;
    static constexpr int kBulletUnlockReward = 16;
    static constexpr int kTopUpgradeLevel = 6;
    static constexpr int kCoinsMoney = 1;

    static inline Ref<GunSelection> _instance;
    static inline int currentGunIndex = 0;     ///< the gun shown
    static inline int currentBulletIndex = 0;  ///< the bullet shown; 0 until one is clicked
    static inline Ref<GunData> currentGunData;
    static inline Ref<BulletData> currentBulletData;

    // --- designer references ------------------------------------------------------------
    Ref<GunUpgrades> gunUpgrades;  ///< the upgrade view (the scene's one when unset)
    Ref<Text> gun_name_text, guns_descriptions_text, tag_text;
    std::vector<Ref<GameObject>> Guns;     ///< gun views, index = gun index
    std::vector<Ref<GameObject>> bullets;  ///< bullet views, index = bullet index
    std::vector<Ref<GameObject>> cat_panels;  ///< one list per category 0 to 3
    std::vector<Ref<GameObject>> bullets_highligher_img;
    std::vector<Ref<Image>> guns_catagory_img;  ///< one tab picture per category
    std::vector<Ref<GameObject>> yellow_img_under_cat;  ///< one underline per category
    std::vector<Color> tagsColour;  ///< by gun type
    Ref<GameObject> main_gun_object, main_bullet_object, gunCamera;
    Ref<GameObject> coinsButtonForGunPurchase, sold_text_obj, gunLocked, buyBtns, upgrade_btn, equip_btn;
    Ref<GameObject> pop_parent_panel, shop_panel, main_panel_gun_selection;
    Ref<Text> gun_bc_value_text;  ///< the coin price
    Ref<Text> watchVideoTxt;
    Ref<ScrollRect> sniper_slider, assult_slider;
    std::vector<Ref<GameObject>> objects_to_hide_for_catgry;
    Ref<GameObject> gunStats;
    /// Feature bars of the gun shown: zoom, magazine, stability, damage; each bar filled to
    /// the gun's level against its top level, each text the figure at its level.
    std::vector<Ref<Image>> statBars;
    std::vector<Ref<Text>> statTexts;
    /// The panel that confirms a purchase, its picture and its text.
    Ref<GameObject> itemReceivedPanel;
    Ref<Image> AllGuns_image;
    Ref<Text> itemReceivedText;
    /// The watch-a-video offer shown when coins are short.
    Ref<MultiPurposeAdPopUp> multiPurposeADPopUp;

    int category_val = 0;     ///< the category shown
    bool needGunFocus = true; ///< scroll the list to the gun at the next category opening

    /// The published instance, else the component found in the scene (also inactive).
    static GunSelection* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void guns_catagory_fun(int category);
    void ChangeGun(int gunNum);
    void bullet_click_fun(int bullet);
    void Equip();
    void BuyArms(int moneyType);
    void WatchVideo();
    /// The purchase confirmation's close button: hides it and shows the bought gun or
    /// bullet again, now owned.
    void CloseItemReceived();
    /// Opens the category of the current gun.
    void GetCategory();
    /// Name, texts, price and statistics of the gun shown.
    void GetGunData();

    /// The sniper or assault list's vertical position for gun `gunIndex` (1 top, 0 bottom);
    /// false for the categories that do not scroll.
    static bool FocusPosition(int category, int gunIndex, float& position);
    /// Whether gun `g` can be bought with coins (the others only by video).
    static bool SoldForCoins(int g);
    /// The category of a gun type.
    static int CategoryOf(GunType type);

    static void Reflect(ClassBuilder<GunSelection>& c);

private:
    GunData* GunAt(int g) const;
    BulletData* BulletAt(int b) const;
    void ShowGunStats(const GunData& gun);
    GunUpgrades* Upgrades() const;
    /// The upgrade view's bars: the gun's figures at its level and at the top level.
    void HandUpgradesTheFeatures(const GunData& gun);
    void ShowOwnedGun(int g, const GunProperties& gun, const GunData& data);
    void ShowLockedGun(int g);
    void ShowItemReceived(const SpriteRef& picture, const std::string& name);
    void OfferVideo(const std::string& what, const std::string& name, int reward);
};

}  // namespace sniper
