/*
 * Switches the menu scene between its full-screen panels and answers their buttons. Awake
 * publishes the instance; Start then opens one panel, applies the stored volumes, draws the
 * balances and sets timers that settle the top bar and the banners. Forward steps go through
 * ChangePanel, which tracks currentPanel, while Back works out where it is from the panels that
 * are shown. Shop, settings and quit open on top without touching currentPanel. Balances and
 * volumes live in Prefs, so a changed balance has to be stored before UpdateCoins redraws it.
 */
#include "frontend/MainMenu.h"

#include <cstdio>

#include "actors/ComponentByName.h"
#include "ads/AdsManager_Mediation.h"
#include "ads/_ads_manager.h"
#include "arsenal/GlobalManager.h"
#include "arsenal/GunSelection.h"
#include "core/AdRequests.h"
#include "core/GameProgress.h"
#include "core/GameStartTime.h"
#include "core/StoredKeys.h"
#include "crosspromo/UTM_Handler.h"
#include "mission/SoundControllerGamePlay.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/RenderSettings.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/os/OperatingSystem.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::MainMenu)

namespace sniper {

namespace {

// Reward codes the menu asks the ad facade for.
constexpr int kFreeCoinsReward = 1;       // 1000 coins
constexpr int kCouponReward = 6;          // one coupon
constexpr int kReturningCoinsReward = 15; // 3000 coins
constexpr float kBackButtonFirstDelay = 0.15f;
constexpr float kHideDelays[] = {0.1f, 0.3f};

void PlayClickSound() {
    if (SoundControllerGamePlay::instance) SoundControllerGamePlay::instance->PlayClickSound();
}

// An unset reference counts as hidden, so Back passes over panels the scene does not have and may
// use a panel that passed this test without another null check.
bool Shown(const Ref<GameObject>& go) { return go && go->activeSelf(); }

void SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetNumber(const Ref<Text>& text, int value) {
    if (text) text->SetText(std::to_string(value));
}

AudioSource* MenuMusic(const Ref<GameObject>& carrier) { return carrier ? carrier->GetComponent<AudioSource>() : nullptr; }

void ClearLargeBannerFlag() {
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance()) client->isLargeBannerShow = false;
}

// The promotion interstitial shows only when one is loaded.
void ShowPromotionInterstitial() {
    if (UTM::UTM_Handler* handler = UTM::UTM_Handler::Instance()) handler->ShowInterstitialUTM();
}

/// Percent-escapes everything but letters, digits and "-_.~"; a space becomes "%20".
std::string UrlEscape(const std::string& text) {
    std::string out;
    // The byte has to be unsigned: a signed char above 0x7F would be widened to a negative int and
    // print as eight hex digits. As it is, the two UTF-8 bytes C3 A9 become "%C3%A9", and a
    // newline becomes "%0A".
    for (unsigned char ch : text) {
        const bool plain = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') ||
                           ch == '-' || ch == '_' || ch == '.' || ch == '~';
        if (plain) {
            out += static_cast<char>(ch);
        } else {
            // Room for the percent sign, two hex digits and the terminating zero.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", ch);
            out += code;
        }
    }
    return out;
}

}  // namespace

// The strings are the names by which scene data, buttons and Invoke reach the members, so renaming
// "afterFewSec", "Hideee" or "ShowBackInterstitial" here means changing the Invoke calls too.
// "ChangePanel" is bound to ChangePanelTo, because a button passes a path and not an object
// pointer.
void MainMenu::Reflect(ClassBuilder<MainMenu>& c) {
    using M = MainMenu;
    c.Field("currentPanel", &M::currentPanel)
        .Field("mainMenuPanel", &M::mainMenuPanel)
        .Field("gunSelectionPanel", &M::gunSelectionPanel)
        .Field("mode_selection_panel", &M::mode_selection_panel)
        .Field("LevelSelection", &M::LevelSelection)
        .Field("SettingPanel", &M::SettingPanel)
        .Field("ShopPanel", &M::ShopPanel)
        .Field("QuitPanel", &M::QuitPanel)
        .Field("coupon_panel", &M::coupon_panel)
        .Field("loading_panel", &M::loading_panel)
        .Field("loadingAdPanel", &M::loadingAdPanel)
        .Field("resessionADPanelForCoins", &M::resessionADPanelForCoins)
        .Field("gunSelection", &M::gunSelection)
        .Field("gunUpgradation", &M::gunUpgradation)
        .Field("exit_btn_topbar", &M::exit_btn_topbar)
        .Field("setting_btn_topbar", &M::setting_btn_topbar)
        .Field("back_btn_topbar", &M::back_btn_topbar)
        .Field("shop_btn_topbar", &M::shop_btn_topbar)
        .Field("top_bar", &M::top_bar)
        .Field("bc_text", &M::bc_text)
        .Field("kc_text", &M::kc_text)
        .Field("coupon_text", &M::coupon_text)
        .Field("dailyreward_mainmenu_text", &M::dailyreward_mainmenu_text)
        .Field("MusicSlider", &M::MusicSlider)
        .Field("SoundSlider", &M::SoundSlider)
        .Field("MusicOfMenu", &M::MusicOfMenu)
        .Field("gunsImages", &M::gunsImages)
        .Field("cross_promo_quit_imgs", &M::cross_promo_quit_imgs)
        .Field("cross_promo_quit_imgs_Sprites", &M::cross_promo_quit_imgs_Sprites)
        .Field("quit_promo_links", &M::quit_promo_links)
        .Field("counts", &M::counts)
        .Field("moreGamesLink", &M::moreGamesLink)
        .Field("moreGamesLink2", &M::moreGamesLink2)
        .Field("privacyPolicyLink", &M::privacyPolicyLink)
        .Field("websiteLink", &M::websiteLink)
        .Field("supportEmail", &M::supportEmail)
        .Field("backBtnCountForAd", &M::backBtnCountForAd)
        .Field("canShowAd", &M::canShowAd)
        .Field("isUTMAdShownOnce", &M::isUTMAdShownOnce)
        .Method("ChangePanel", &M::ChangePanelTo)
        .Method("Back", &M::Back)
        .Method("OpenSettings", &M::OpenSettings)
        .Method("OpenShop", &M::OpenShop)
        .Method("CloseQuit", &M::CloseQuit)
        .Method("YesQuit", &M::YesQuit)
        .Method("open_quit_ban_links", &M::open_quit_ban_links)
        .Method("OpenMore", &M::OpenMore)
        .Method("MoreGames", &M::MoreGames)
        .Method("privacy_policy", &M::privacy_policy)
        .Method("website", &M::website)
        .Method("EmailUs_free_gift", &M::EmailUs_free_gift)
        .Method("music_vol", &M::music_vol)
        .Method("sound_vol", &M::sound_vol)
        .Method("free_coins", &M::free_coins)
        .Method("free_coins_fun", &M::free_coins_fun)
        .Method("ResessionADForCoins", &M::ResessionADForCoins)
        .Method("coupon_open_panel_fun", &M::coupon_open_panel_fun)
        .Method("watch_ad_get_coupon", &M::watch_ad_get_coupon)
        .Method("CloseCoupon", &M::CloseCoupon)
        .Method("coupon_close_panel_fun", &M::coupon_close_panel_fun)
        .Method("UpdateCoins", &M::UpdateCoins)
        .Method("Analatics_Event", &M::Analatics_Event)
        .Method("afterFewSec", &M::afterFewSec)
        .Method("Hideee", &M::Hideee)
        .Method("ShowBackInterstitial", &M::ShowBackInterstitial);
}

// --- lifecycle ------------------------------------------------------------------------

void MainMenu::Awake() {
    if (!instance) instance = this;
    Invoke("afterFewSec", kBackButtonFirstDelay);
    // The entry event is sent until the player has opened the campaign once.
    if (Prefs().GetInt(keys::camp_start_hand) != 1) Analatics_Event("Menu_enter");
    // Timers started with Invoke count game time, so if the scene before this one left the scale
    // at 0, they would not run out.
    Time::SetTimeScale(1.0f);
    adrequests::HideLargeBanner();
}

void MainMenu::Start() {
    Time::SetTimeScale(1.0f);
    // Only high-tier phones keep the scene's reflection image.
    if (_ads_manager::deviceCalliber != DeviceCalliber::highDevice) RenderSettings::Current().customReflection.clear();

    // A date that cannot be parsed leaves startingDate at 0, and DayCount then answers 1.
    if (auto started = starttime::Parse(Prefs().GetString(keys::GameStartTime))) startingDate = *started;
    if (dailyreward_mainmenu_text) dailyreward_mainmenu_text->SetText(std::to_string(DayCount()));

    // The flag is static, so it outlives the scene and later visits skip this block. It is set
    // even when gunsImages is empty, in which case the catalogue's pictures are left alone.
    if (!oneTimeWork) {
        oneTimeWork = true;
        if (!gunsImages.empty()) GlobalManager::Instance()->gunSprites = gunsImages;
        adrequests::LoadInterstitialIfNone();
    }

    adrequests::ShowSmallBannerTop();
    // A mission leaves the listener paused behind its result panels.
    if (SoundControllerGamePlay::instance) SoundControllerGamePlay::instance->ResumeAllSounds();
    Time::SetTimeScale(1.0f);

    if (menuPanel) {
        ChangePanel(mainMenuPanel.get());
        menuPanel = false;
    } else {
        // The main menu need not be currentPanel at this point, so ChangePanel alone could leave
        // it showing behind the level selection.
        SetActive(mainMenuPanel, false);
        ChangePanel(LevelSelection.get());
        adrequests::ShowSmallBannerTop();
    }

    // Comes before the two reads, so that whatever defaults it stores are already there for them.
    progress::WriteSoundDefaults();
    const float music = Prefs().GetFloat(keys::music);
    const float sound = Prefs().GetFloat(keys::sound);
    // Set without notifying, so that placing the sliders does not count as the player moving them
    // and write the same values back through music_vol and sound_vol.
    if (MusicSlider) MusicSlider->SetValueWithoutNotify(music);
    if (AudioSource* source = MenuMusic(MusicOfMenu)) source->volume = music;
    if (SoundSlider) SoundSlider->SetValueWithoutNotify(sound);
    AudioListener::SetVolume(sound);

    UpdateCoins();

    Invoke("afterFewSec", kBackButtonDelay);
    // Each delay starts its own run of Hideee, so the banner state set below is applied again 0.1
    // and 0.3 seconds later.
    for (float delay : kHideDelays) Invoke("Hideee", delay);
    Time::SetTimeScale(1.0f);
    ClearLargeBannerFlag();
    adrequests::HideLargeBanner();
}

// Awake keeps an instance that is already published, so a second menu must not clear the first
// one's entry when it goes.
void MainMenu::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void MainMenu::afterFewSec() {
    SetActive(back_btn_topbar, true);
    SetActive(exit_btn_topbar, false);
}

void MainMenu::Hideee() {
    if (_ads_manager* ads = _ads_manager::Instance()) ads->dontDisableTimeScale = false;
    adrequests::HideLargeBanner();
    adrequests::ShowSmallBannerTop();
}

// The starting day itself is day 1: three whole days since the start give 4, none give 1, and so
// does an unset start date.
int MainMenu::DayCount() const {
    // Days come from the engine's calendar, so a run with its own date counts from it too.
    return (startingDate > 0 ? starttime::WholeDays(startingDate, Time::Now()) : 0) + 1;
}

// --- panels ---------------------------------------------------------------------------

void MainMenu::ChangePanel(GameObject* panel) {
    if (!panel) return;
    PlayClickSound();
    // Hiding comes before showing, so passing the panel that is already current leaves it visible.
    // In the other order it would end up hidden.
    if (currentPanel) currentPanel->SetActive(false);
    currentPanel = panel;
    panel->SetActive(true);
}

// If the search yields null, ChangePanel returns at once and the screen stays as it is.
void MainMenu::ChangePanelTo(const std::string& path) { ChangePanel(GameObject::Find(path, true)); }

// Only the first matching branch acts, so their order matters. Shop and settings lie over a panel
// that is still shown beneath them and must be tested first, or Back would move the panel below
// and leave the overlay open. The click sounds here and once more in branches that go through
// ChangePanel.
void MainMenu::Back() {
    PlayClickSound();
    if (Shown(ShopPanel)) {
        CloseShopOrSettings(ShopPanel.get());
    } else if (Shown(SettingPanel)) {
        CloseShopOrSettings(SettingPanel.get());
        // OpenSettings replaced the small banner with the large one; this reverses it.
        adrequests::HideBanners();
        adrequests::ShowSmallBannerTop();
    } else if (Shown(mainMenuPanel) && !Shown(LevelSelection)) {
        OpenQuitPanel();
    } else if (Shown(gunSelectionPanel)) {
        // The gun panel holds two views. From the upgrade view the first press returns to the
        // selection view, and the next one leaves for the main menu.
        if (Shown(gunUpgradation)) {
            SetActive(gunSelection, true);
            SetActive(gunUpgradation, false);
            // Puts the selection view back on the gun stored under keys::gun.
            if (GunSelection* guns = GunSelection::Instance()) guns->ChangeGun(Prefs().GetInt(keys::gun));
        } else {
            ChangePanel(mainMenuPanel.get());
        }
        canShowAd = true;
    } else if (Shown(mode_selection_panel)) {
        ChangePanel(gunSelectionPanel.get());
        canShowAd = true;
    } else if (Shown(LevelSelection)) {
        // The main menu can still be up under a level selection opened over it.
        SetActive(mainMenuPanel, false);
        if (Shown(gunUpgradation)) {
            SetActive(gunUpgradation, false);
            ChangePanel(LevelSelection.get());
        } else {
            ChangePanel(mode_selection_panel.get());
        }
        canShowAd = true;
    }

    // Counts 1 and 2 pass quietly; at 3 the remainder is 0 and the interstitial is requested,
    // provided the branch taken above left canShowAd true. The same happens at 6 and 9.
    ++backBtnCountForAd;
    if (backBtnCountForAd % kBackPressesPerAd == 0 && canShowAd) {
        // Marks the promotion as used up as well, so a quit panel opened later in this visit does
        // not bring its own interstitial.
        isUTMAdShownOnce = true;
        Invoke("ShowBackInterstitial", kBackAdDelay);
    }
}

void MainMenu::ShowBackInterstitial() { adrequests::ShowInterstitial(1.0f); }

void MainMenu::OpenQuitPanel() {
    ShowQuitPromotion();
    SetActive(QuitPanel, true);
    adrequests::ShowLargeBannerTopRight();
    if (!isUTMAdShownOnce) {
        isUTMAdShownOnce = true;
        ShowPromotionInterstitial();
    }
    // The press that opens the quit panel is not counted.
    --backBtnCountForAd;
    // Back adds one after this method returns, so a count of 3 goes to 2 and comes back to 3,
    // which divides by three again. Clearing canShowAd is what stops that press from asking for an
    // interstitial over the quit panel.
    canShowAd = false;
}

void MainMenu::ShowQuitPromotion() {
    if (cross_promo_quit_imgs_Sprites.empty()) return;
    // The upper bound has to be exclusive, since the result is used as an index unchecked: four
    // pictures give 0 to 3. The choice stays in counts for open_quit_ban_links, so pictures and
    // links must be listed in the same order.
    counts = Random::Range(0, static_cast<int>(cross_promo_quit_imgs_Sprites.size()));
    if (cross_promo_quit_imgs) cross_promo_quit_imgs->SetSprite(cross_promo_quit_imgs_Sprites[counts]);
}

// Undoes the top-bar changes of OpenSettings and OpenShop, so the three must be changed together.
// The panel is not tested for null; Back calls this only with one that Shown has accepted.
void MainMenu::CloseShopOrSettings(GameObject* panel) {
    panel->SetActive(false);
    if (Shown(mainMenuPanel)) {
        SetActive(setting_btn_topbar, true);
        SetActive(back_btn_topbar, false);
        SetActive(exit_btn_topbar, true);
    } else {
        SetActive(shop_btn_topbar, true);
    }
    canShowAd = true;
}

// Over the main menu the bar swaps settings and exit for back; over other panels back is left
// alone and only the shop button goes. The panel beneath stays shown, which is how closing knows
// which of the two to undo.
void MainMenu::OpenSettings() {
    if (Shown(mainMenuPanel)) {
        SetActive(setting_btn_topbar, false);
        SetActive(back_btn_topbar, true);
        SetActive(exit_btn_topbar, false);
    } else {
        SetActive(shop_btn_topbar, false);
    }
    SetActive(SettingPanel, true);
    adrequests::HideBanners();
    adrequests::ShowLargeBannerTopRight();
}

void MainMenu::OpenShop() {
    SetActive(ShopPanel, true);
    // Shop opened from settings replaces it, so one press of Back returns to the panel beneath and
    // not to settings.
    if (Shown(SettingPanel)) {
        SetActive(SettingPanel, false);
        adrequests::ShowSmallBannerTop();
    }
    if (Shown(mainMenuPanel)) {
        SetActive(setting_btn_topbar, false);
        SetActive(back_btn_topbar, true);
        SetActive(exit_btn_topbar, false);
        adrequests::ShowSmallBannerTop();
    } else {
        SetActive(shop_btn_topbar, false);
    }
}

// --- quitting -------------------------------------------------------------------------

void MainMenu::CloseQuit() {
    SetActive(QuitPanel, false);
    adrequests::HideBanners();
    adrequests::ShowSmallBannerTop();
}

void MainMenu::YesQuit() {
    if (_ads_manager* ads = _ads_manager::Instance()) Destroy(ads->gameObject());
    Scenes().LoadScene("QuitScene");
    adrequests::HideBanners();
}

void MainMenu::open_quit_ban_links() {
    // The link list may be shorter than the picture list, so the index is checked here although
    // ShowQuitPromotion chose it within range.
    if (counts >= 0 && counts < static_cast<int>(quit_promo_links.size())) OpenAddress(quit_promo_links[counts]);
}

// --- the maker's pages ------------------------------------------------------------------

void MainMenu::OpenAddress(const std::string& address) {
    if (address.empty()) return;
    if (OperatingSystem* os = OperatingSystem::Get()) os->OpenURL(address);
}

void MainMenu::OpenMore() { OpenAddress(moreGamesLink); }
void MainMenu::MoreGames() { OpenAddress(moreGamesLink2); }
void MainMenu::privacy_policy() { OpenAddress(privacyPolicyLink); }
void MainMenu::website() { OpenAddress(websiteLink); }

// Only subject and body are escaped; the address goes in as given and must already be fit for a
// link. "Promo Code" becomes "Promo%20Code".
std::string MainMenu::PromoCodeMailLink(const std::string& address) {
    return "mailto:" + address + "?subject=" + UrlEscape(kPromoCodeSubject) + "&body=" + UrlEscape(kPromoCodeBody);
}

void MainMenu::EmailUs_free_gift() {
    if (!supportEmail.empty()) OpenAddress(PromoCodeMailLink(supportEmail));
}

// --- volumes ------------------------------------------------------------------------

void MainMenu::music_vol() {
    if (!MusicSlider) return;
    Prefs().SetFloat(keys::music, MusicSlider->value());
    // Music sets only the volume of the menu's own source, while sound_vol sets the volume of the
    // listener.
    if (AudioSource* source = MenuMusic(MusicOfMenu)) source->volume = MusicSlider->value();
}

void MainMenu::sound_vol() {
    if (!SoundSlider) return;
    AudioListener::SetVolume(SoundSlider->value());
    Prefs().SetFloat(keys::sound, SoundSlider->value());
}

// --- rewards by video -------------------------------------------------------------------

void MainMenu::free_coins() { adrequests::ShowRewardedVideo(kFreeCoinsReward); }

void MainMenu::free_coins_fun() {
    PlayClickSound();
    SetActive(mainMenuPanel, false);
}

void MainMenu::ResessionADForCoins() {
    PlayClickSound();
    adrequests::ShowRewardedVideo(kReturningCoinsReward);
}

void MainMenu::coupon_open_panel_fun() { SetActive(coupon_panel, true); }

void MainMenu::CloseCoupon() { SetActive(coupon_panel, false); }

void MainMenu::watch_ad_get_coupon() { adrequests::ShowRewardedVideo(kCouponReward); }

// This is the path that grants the coupon; CloseCoupon hides the same panel without one. The new
// count is stored before UpdateCoins, because that reads the balance back from Prefs.
void MainMenu::coupon_close_panel_fun() {
    SetActive(coupon_panel, false);
    Prefs().SetInt(keys::coupon, Prefs().GetInt(keys::coupon) + 1);
    UpdateCoins();
    EngineAnalytics::Send("coupon", {{"coupon", 1}});
}

void MainMenu::UpdateCoins() {
    SetNumber(bc_text, Prefs().GetInt(keys::bc_coins));
    SetNumber(kc_text, Prefs().GetInt(keys::kc_coins));
    SetNumber(coupon_text, Prefs().GetInt(keys::coupon));
}

void MainMenu::Analatics_Event(const std::string& name) { EngineAnalytics::Send(name, {{"start", 1}}); }

}  // namespace sniper
