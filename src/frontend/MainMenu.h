#pragma once
// The menu scene's screen controller. "Menu Scene" is one scene of full-screen panels (the
// main menu, gun selection, mode selection, level selection, settings, shop, quit, coupon
// and daily reward); this switches between them, runs the back button, shows the coin and
// coupon balances and the day counter, sets the music and sound volumes, opens the maker's
// pages, asks for the rewarded videos the menu offers and leads to quitting.
//
// The player moves forward main menu -> gun selection -> mode selection -> level
// selection, every step through `ChangePanel`; `Back` walks the same road in reverse and
// asks for an interstitial on every third press.

#include <ctime>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteRef.h"
#include "platform/ui/Text.h"

namespace sniper {

class GameObject;

class MainMenu : public Component {
public:
    /// Back presses per interstitial: every third counted press may ask for one.
    static constexpr int kBackPressesPerAd = 3;
    /// Seconds (game time) between the counted press and the interstitial request.
    static constexpr float kBackAdDelay = 0.05f;
    static constexpr float kBackButtonDelay = 3.0f;  ///< seconds before the top bar's back shows
    static constexpr const char* kPromoCodeSubject = "Vantaro: Promo Code";
    static constexpr const char* kPromoCodeBody = "Please give me promo code\n\n\n\n________\n\n\n\n________";

    /// Where "Menu Scene" opens next: true on the main menu panel, false straight on the
    /// level selection. Process-wide, not stored; the menu clears it once used. Set by the
    /// splash for a returning player and by the tutorial's complete panel and its Next;
    /// cleared by the skip-level reward.
    static inline bool menuPanel = false;
    /// The once-per-process set-up (gun pictures to the catalogue, interstitial pre-load) ran.
    static inline bool oneTimeWork = false;
    /// The well-known instance, published when it wakes (when there is none).
    static inline Ref<MainMenu> instance;

    // --- panels (designer references) ----------------------------------------------------
    Ref<GameObject> currentPanel;          ///< the panel shown by ChangePanel
    Ref<GameObject> mainMenuPanel;         ///< the main menu itself
    Ref<GameObject> gunSelectionPanel;     ///< gun selection and upgrades
    Ref<GameObject> mode_selection_panel;  ///< the four play modes
    Ref<GameObject> LevelSelection;        ///< the mission lists of a mode
    Ref<GameObject> SettingPanel, ShopPanel, QuitPanel, coupon_panel;
    Ref<GameObject> loading_panel;         ///< shown while a mission scene loads
    Ref<GameObject> loadingAdPanel;        ///< shown while an ad loads
    Ref<GameObject> resessionADPanelForCoins;  ///< the 3000-coin video offer
    Ref<GameObject> gunSelection, gunUpgradation;  ///< the two views inside the gun panel
    // --- top bar ----------------------------------------------------------------------
    Ref<GameObject> exit_btn_topbar, setting_btn_topbar, back_btn_topbar, shop_btn_topbar, top_bar;
    Ref<Text> bc_text, kc_text, coupon_text;  ///< "bc_coins", "kc_coins", "coupon"
    Ref<Text> dailyreward_mainmenu_text;      ///< the day counter
    // --- volumes --------------------------------------------------------------------
    Ref<Slider> MusicSlider, SoundSlider;
    Ref<GameObject> MusicOfMenu;  ///< carries the menu music's audio source
    // --- pictures and promotion ---------------------------------------------------------
    std::vector<SpriteRef> gunsImages;  ///< handed to the gun catalogue as its pictures
    Ref<Image> cross_promo_quit_imgs;   ///< the quit panel's promotion picture
    std::vector<SpriteRef> cross_promo_quit_imgs_Sprites;
    std::vector<std::string> quit_promo_links;  ///< link of each promotion picture
    int counts = 0;                             ///< the promotion picture shown
    // --- the maker's addresses (scene configuration) -----------------------------------
    std::string moreGamesLink;     ///< store page of the maker's games (OpenMore)
    std::string moreGamesLink2;    ///< second store page of the maker's games (MoreGames)
    std::string privacyPolicyLink;
    std::string websiteLink;
    std::string supportEmail;      ///< address of the promo-code e-mail
    // --- one visit of the scene ---------------------------------------------------------
    std::time_t startingDate = 0;  ///< parsed from "GameStartTime"
    int backBtnCountForAd = 0;     ///< back presses counted for the interstitial
    bool canShowAd = false;        ///< the last back press may bring that interstitial
    bool isUTMAdShownOnce = false; ///< the quit panel's promotion interstitial was tried

    /// Publishes the menu, sends its entry event while the campaign was never opened
    /// from the mode selection ("camp_start_hand" not 1), normal speed, no large banner.
    void Awake() override;
    /// The day counter, the once-per-process set-up, sounds on again, the opening panel
    /// (main menu or level selection, as `menuPanel` says, which is then cleared), the
    /// volumes and the balances.
    void Start() override;
    void OnDestroy() override;

    /// Forward navigation: the click sound, the current panel goes, `panel` becomes the
    /// current one and shows. An absent panel changes nothing.
    void ChangePanel(GameObject* panel);
    /// The same for a button: the panel named by its path in the scene.
    void ChangePanelTo(const std::string& path);
    /// The back button; see the header comment.
    void Back();
    void OpenSettings();
    void OpenShop();

    void CloseQuit();
    /// The quit confirmation: removes the ad facade's object, leaves for "QuitScene"
    /// (which closes the application) and hides the banners.
    void YesQuit();
    void open_quit_ban_links();

    void OpenMore();
    void MoreGames();
    void privacy_policy();
    void website();
    /// A new e-mail to the maker asking for a promo code.
    void EmailUs_free_gift();
    /// The promo-code mail link for `address`: subject and body URL-escaped, spaces as %20.
    static std::string PromoCodeMailLink(const std::string& address);

    void music_vol();
    void sound_vol();

    void free_coins();
    void free_coins_fun();
    void ResessionADForCoins();
    void coupon_open_panel_fun();
    /// The coupon panel's close button.
    void CloseCoupon();
    void watch_ad_get_coupon();
    /// The coupon video was watched: one coupon more.
    void coupon_close_panel_fun();

    /// The balances as decimal numbers.
    void UpdateCoins();
    /// Sends `name` with "start" = 1; a failure to send is dropped.
    void Analatics_Event(const std::string& name);
    /// The day counter: whole days since "GameStartTime", plus one.
    int DayCount() const;

    void afterFewSec();
    void Hideee();
    void ShowBackInterstitial();

    static void Reflect(ClassBuilder<MainMenu>& c);

private:
    void CloseShopOrSettings(GameObject* panel);
    void OpenQuitPanel();
    void ShowQuitPromotion();
    void OpenAddress(const std::string& address);
};

}  // namespace sniper
