/*
 * Loads, shows and drops the game's ads through AdNetwork, holding each ad as an id where 0 means
 * an empty slot. Loads and banner requests first pass checks of connectivity, initialization,
 * memory and unit. A full-screen ad is shown in two steps: the loading background goes up and the
 * banners hide, then after a short real-time delay the ad is shown. The resume after the ad, or a
 * failed show, takes the background down and brings the banner back. Callbacks and delayed steps
 * hold a Ref to the client and test it first, since they may run after it is gone.
 */
#include "ads/AdsManager_Mediation.h"

#include <algorithm>

#include "ads/BannerHolder.h"
#include "ads/_ads_manager.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/os/OperatingSystem.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::AdsManager_Mediation)

namespace sniper {

namespace {

// Must equal the name given to the background object in CreateRunLongAdObjects, since LoadingBG
// finds it by this name alone.
constexpr const char* kLoadingBGName = "loadingAdBG";
constexpr const char* kIsResessionKey = "isResession";
constexpr float kShowAfterLoadingBGSeconds = 1.0f;
constexpr float kAppOpenAfterLoadingBGSeconds = 0.5f;
constexpr float kResessionLoadDelaySeconds = 0.2f;
constexpr float kBannerBackAfterResumeSeconds = 0.1f;

// Serves both as the list of the banner kinds and as the order of search: where several kinds are
// wanted, the earliest here is the one brought back.
constexpr BannerType kBannerPreference[] = {BannerType::SmallBannerType, BannerType::LargeBannerType,
                                            BannerType::AdaptiveBannerType, BannerType::SmartBannerType};

// These names are also the stored-settings keys under which IsValidID keeps its verdicts, so a
// changed name makes its unit be checked afresh.
const char* BannerKindName(BannerType kind) {
    switch (kind) {
        case BannerType::LargeBannerType: return "Large Banner";
        case BannerType::AdaptiveBannerType: return "Adaptive Banner";
        case BannerType::SmartBannerType: return "Smart Banner";
        // The small kind leaves the switch instead of returning, so a value outside the enum gets
        // the small banner's name too.
        case BannerType::SmallBannerType: break;
    }
    return "Small Banner";
}

BannerSize BannerSizeOf(BannerType kind) {
    switch (kind) {
        case BannerType::LargeBannerType: return BannerSize::MediumRectangle;
        case BannerType::AdaptiveBannerType: return BannerSize::Adaptive;
        case BannerType::SmartBannerType: return BannerSize::Smart;
        case BannerType::SmallBannerType: break;
    }
    return BannerSize::Standard;
}

// The enum values 0 to 3 index bannerViews_ and the local arrays in MayShowBanner and
// CreateBannerView, so those arrays must keep the order of the enum.
std::size_t Index(BannerType kind) { return static_cast<std::size_t>(kind); }

// std::remove moves the kept characters forward and returns their new end, and erase cuts off the
// rest: "a b " becomes "ab". Only the space character goes; tabs and line ends stay.
std::string WithoutSpaces(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

}  // namespace

// ---- lifecycle ------------------------------------------------------------------------

AdsManager_Mediation* AdsManager_Mediation::Instance() {
    // While no client is registered, the scene is searched and a hit is kept for the next call.
    // The result is null when there is no client, so callers have to test it.
    if (_instance) return _instance.get();
    AdsManager_Mediation* found = FindObjectOfType<AdsManager_Mediation>();
    if (found) {
        _instance = found;
        DontDestroyOnLoad(found->gameObject());
    }
    return found;
}

void AdsManager_Mediation::Awake() {
    ReadIdentifiers();
    if (_instance && _instance.get() != this) {
        // The newcomer takes over; the old client goes, and with it every ad it held.
        AdsManager_Mediation* old = _instance.get();
        // Makes the old client's pause and focus handlers return at once, so until its destruction
        // takes effect the two clients do not both change time, sound and banners.
        old->replaced_ = true;
        _instance.reset();
        // The facade may share the old client's object: then only the client goes.
        if (old->GetComponent<_ads_manager>())
            Destroy(old);
        else
            Destroy(old->gameObject());
        return;
    }
    _instance = this;
    DontDestroyOnLoad(gameObject());
}

void AdsManager_Mediation::Start() { StartRoutine(FirstRun()); }

// Waits in real time, so the ads also start up when the game's time scale is 0.
Routine AdsManager_Mediation::FirstRun() {
    co_await WaitForSecondsRealtime(1.0f);
    // The test units go in before initialization, because the load that follows initialization
    // already reads the identifiers.
    if (isTestMode) UseTestIdentifiers();
    CheckInitialization(true);
}

// Delayed ad steps are routines of this component, so a show still waiting behind the loading
// background is dropped here as well.
void AdsManager_Mediation::OnDisable() { StopAllRoutines(); }

// Hands the ads still held back to the network, then empties the slots. The slots are emptied even
// when there is no network left to tell.
void AdsManager_Mediation::OnDestroy() {
    StopAllRoutines();
    if (AdNetwork* network = AdNetwork::Get()) {
        for (AdId view : bannerViews_)
            if (view) network->Destroy(view);
        for (AdId ad : {interstitial_, rewardedAd_, rewardedInterstitialAd_, appOpenAd_})
            if (ad) network->Destroy(ad);
    }
    bannerViews_ = {};
    interstitial_ = rewardedAd_ = rewardedInterstitialAd_ = appOpenAd_ = 0;
    // In a replacement the newcomer has already emptied this entry, and a later Instance() call
    // may have filled it again, so the client clears it only while it still points to itself.
    if (_instance.get() == this) _instance.reset();
}

void AdsManager_Mediation::ReadIdentifiers() {
    const AdNetwork* network = AdNetwork::Get();
    // Without a network the identifiers and their availability flags keep the values they had.
    if (!network) return;
    // A unit not configured falls back to the network's test unit of its format, so a
    // development build shows test ads; a configured unit always wins.
    auto unit = [network](const char* name, AdFormat format) {
        const std::string configured = network->ConfiguredUnit(name);
        return configured.empty() ? AdNetwork::TestUnitId(format) : configured;
    };
    smallBannerID = unit("Small Banner", AdFormat::Banner);
    largeBannerID = unit("Large Banner", AdFormat::Banner);
    adaptiveBannerID = unit("Adaptive Banner", AdFormat::Banner);
    smartBannerID = unit("Smart Banner", AdFormat::Banner);
    interstitialID = unit("interstitial", AdFormat::Interstitial);
    interstitialStaticID = unit("interstitialStatic", AdFormat::Interstitial);
    interstitialResessionID = unit("interstitialResession", AdFormat::Interstitial);
    rewardedID = unit("rewardedVideo", AdFormat::Rewarded);
    rewardedInterstitialID = unit("rewardedInterstitial", AdFormat::RewardedInterstitial);
    appOpenID = unit("App Open", AdFormat::AppOpen);
    // Because of the fallback above, a flag is false only when both the configured unit and the
    // test unit are empty. UseTestIdentifiers does not touch the flags; the checks for banners,
    // rewarded ads and the app-open ad accept isTestMode beside them.
    isSmallBannerIdAvailable = !smallBannerID.empty();
    isLargeBannerIdAvailable = !largeBannerID.empty();
    isAdaptiveBannerIdAvailable = !adaptiveBannerID.empty();
    isSmartBannerIdAvailable = !smartBannerID.empty();
    isInterstitialIdAvailable = !interstitialID.empty();
    isInterstitialStaticIdAvailable = !interstitialStaticID.empty();
    isInterstitialResessionIdAvailable = !interstitialResessionID.empty();
    isRewardedIdAvailable = !rewardedID.empty();
    isRewardedInterstitialIdAvailable = !rewardedInterstitialID.empty();
    isAppOpenIdAvailable = !appOpenID.empty();
}

// Overwrites configured units as well. The banner kinds share one test unit and the interstitial
// kinds another, so in test mode the choice between kinds no longer changes the unit requested.
void AdsManager_Mediation::UseTestIdentifiers() {
    const std::string banner = AdNetwork::TestUnitId(AdFormat::Banner);
    smallBannerID = largeBannerID = adaptiveBannerID = smartBannerID = banner;
    interstitialID = interstitialStaticID = interstitialResessionID = AdNetwork::TestUnitId(AdFormat::Interstitial);
    rewardedID = AdNetwork::TestUnitId(AdFormat::Rewarded);
    rewardedInterstitialID = AdNetwork::TestUnitId(AdFormat::RewardedInterstitial);
    appOpenID = AdNetwork::TestUnitId(AdFormat::AppOpen);
}

// ---- checks -----------------------------------------------------------------------------

bool AdsManager_Mediation::IsInternetAvailable() const {
    const OperatingSystem* os = OperatingSystem::Get();
    // With no operating system service to ask, the answer is no, which blocks loads and banners as
    // being offline does.
    if (!os) return false;
    const NetworkReachability r = os->InternetReachability();
    return r == NetworkReachability::ViaCarrier || r == NetworkReachability::ViaLocalArea;
}

// Returns true only if initialization had finished before the call. Otherwise it starts
// initialization when it can and still returns false, so the ad request that triggered it is
// dropped and not queued: the caller has to ask again later.
bool AdsManager_Mediation::CheckInitialization(bool fromStart) {
    if (initilizeStatus == InitilizeStatus::Initilized) return true;
    if (!IsInternetAvailable()) return false;
    // When memory is low the status stays None, so a later request tries again.
    if (!IsLowMemory(NoInitilizationBelow)) InitializeAds(fromStart);
    return false;
}

void AdsManager_Mediation::InitializeAds(bool fromStart) {
    AdNetwork* network = AdNetwork::Get();
    // Only a call that finds the status at None goes on, so requests arriving while the network is
    // still initializing do not start it a second time.
    if (!network || initilizeStatus != InitilizeStatus::None) return;
    initilizeStatus = InitilizeStatus::Initilizing;
    Ref<AdsManager_Mediation> self(this);
    network->Initialize([self, fromStart] {
        if (!self) return;
        self->initilizeStatus = InitilizeStatus::Initilized;
        // Only the call made by FirstRun goes further. When an ad request started the
        // initialization, nothing is loaded ahead and the stored start mark is left alone.
        if (!fromStart) return;
        self->ActionsPerformWithDelay(kResessionLoadDelaySeconds, [self] {
            if (!self) return;
            // From the second start on, the return-to-app interstitial is kept ready.
            const int starts = Prefs().GetInt(kIsResessionKey);
            // With 0 read, nothing is loaded and 1 is stored; with 1 read, the interstitial is
            // loaded and nothing is written.
            if (starts != 0) self->LoadInterstitial(InterstitialType::interstitialResession);
            if (starts != 1) Prefs().SetInt(kIsResessionKey, 1);
        });
    });
}

// Tells whether available memory is at or below a limit in megabytes; a threshold of -1 means
// memoryThreshHold. On iOS, or with no system service, memory never counts as low, so the memory
// checks let everything through.
bool AdsManager_Mediation::IsLowMemory(int threshold) {
    const OperatingSystem* os = OperatingSystem::Get();
    if (!os || os->platform() == OsPlatform::IOS) return false;
    const std::int64_t kb = os->AvailableMemoryKb();
    // No figure to read means not low; a figure that cannot be read means low.
    if (kb < 0) return os->HasAvailableMemoryFigure();
    memoryAvailable = kb;
    const int limit = threshold == -1 ? memoryThreshHold : threshold;
    // The division drops the remainder and the limit itself counts as low. With a limit of 100,
    // 103423 KB gives 100 and is low, while 103424 KB gives 101 and is not.
    return kb / 1024 <= limit;
}

// Checks a unit's form once per kind and stores the verdict under the kind's name. Later calls
// return the stored verdict without looking at the id again, in later runs too as long as the
// setting is kept.
bool AdsManager_Mediation::IsValidID(const std::string& id, const std::string& kindName) {
    StoredSettings& prefs = Prefs();
    if (prefs.HasKey(kindName)) return prefs.GetInt(kindName) != 0;
    const std::string unit = WithoutSpaces(id);
    // rfind with position 0 can match only at the very start, so this is a starts-with test for
    // the publisher prefix.
    const bool valid = !unit.empty() && unit.rfind(AdNetwork::kPublisherPrefix, 0) == 0;
    prefs.SetInt(kindName, valid ? 1 : 0);
    if (!valid) Log("Invalid ID Found Against '" + kindName + "'");
    return valid;
}

// ---- banners ----------------------------------------------------------------------------

bool& AdsManager_Mediation::BannerWanted(BannerType kind) {
    // A reference is returned, so ShowBanner and HideBanner set the flag through this call. Wanted
    // means the game asked for the banner, which can hold while the banner is hidden for an ad or
    // for lost focus.
    switch (kind) {
        case BannerType::LargeBannerType: return isLargeBannerShow;
        case BannerType::AdaptiveBannerType: return isAdaptiveBannerShow;
        case BannerType::SmartBannerType: return isSmartBannerShow;
        case BannerType::SmallBannerType: break;
    }
    return isSmallBannerShow;
}

// Also a reference: ShowBanner writes the position it used here, and the next request with Center,
// or a return from an ad, reads it back.
AdPosition& AdsManager_Mediation::BannerLastPosition(BannerType kind) {
    switch (kind) {
        case BannerType::LargeBannerType: return largeBannerPosition;
        case BannerType::AdaptiveBannerType: return adaptiveBannerPosition;
        case BannerType::SmartBannerType: return smartBannerPosition;
        case BannerType::SmallBannerType: break;
    }
    return smallBannerPosition;
}

bool AdsManager_Mediation::IsBannerOnScreen(BannerType kind) const {
    const AdNetwork* network = AdNetwork::Get();
    const AdId view = bannerViews_[Index(kind)];
    // A held view may be hidden, so having an id is not enough and the network is asked.
    return network && view && network->IsBannerVisible(view);
}

bool AdsManager_Mediation::MayShowBanner(BannerType kind) const {
    const bool configured[] = {isSmallBannerIdAvailable, isLargeBannerIdAvailable, isAdaptiveBannerIdAvailable,
                               isSmartBannerIdAvailable};
    return configured[Index(kind)] || isTestMode;
}

// Shows one kind and hides the others. The first request creates the view; later ones move the
// existing view and show it again. If a check fails, the request is dropped and the banner on
// screen stays as it was.
void AdsManager_Mediation::ShowBanner(BannerType kind, AdPosition position) {
    if (!IsInternetAvailable() || !CheckInitialization() || !MayShowBanner(kind)) return;
    // Hiding with false also clears the other kinds' wanted flags, so that only this kind is
    // brought back after an ad or a loss of focus.
    for (BannerType other : kBannerPreference)
        if (other != kind) HideBanner(other, false);
    // Center is a request for the last position, so it is replaced before the network sees it and
    // before it is stored below.
    if (position == AdPosition::Center) position = BannerLastPosition(kind);
    AdNetwork* network = AdNetwork::Get();
    AdId& view = bannerViews_[Index(kind)];
    if (view) {
        network->SetBannerPosition(view, position);
        network->ShowBanner(view);
    } else {
        CreateBannerView(kind, position);
    }
    // Recorded even if CreateBannerView refused to make a view; the next return of focus then
    // requests the banner again.
    BannerWanted(kind) = true;
    BannerLastPosition(kind) = position;
    // The plate comes last because each HideBanner call above takes it down.
    ShowPlate(kind, position);
}

void AdsManager_Mediation::CreateBannerView(BannerType kind, AdPosition position) {
    const std::string ids[] = {smallBannerID, largeBannerID, adaptiveBannerID, smartBannerID};
    const std::string& id = ids[Index(kind)];
    // A refusal leaves the slot at 0, so the next ShowBanner call comes back here instead of
    // reusing a view.
    if (IsLowMemory(NoBannerBelow) || !IsValidID(id, BannerKindName(kind))) return;
    AdNetwork* network = AdNetwork::Get();
    Ref<AdsManager_Mediation> self(this);
    BannerEvents events;
    events.failedToLoad = [self, kind](bool) {
        // A banner that found nothing is dropped; the next request makes a new one.
        if (!self) return;
        // A reference into the array, so setting it to 0 below empties the slot itself and not a
        // copy.
        AdId& v = self->bannerViews_[Index(kind)];
        if (AdNetwork* n = AdNetwork::Get()) n->Destroy(v);
        v = 0;
    };
    bannerViews_[Index(kind)] = network->CreateBanner(id, BannerSizeOf(kind), position, std::move(events), BannerKindName(kind));
}

// With fromFocus true the banner is hidden only for a while: its wanted flag stays, and it can be
// brought back. With false the game no longer wants it.
void AdsManager_Mediation::HideBanner(BannerType kind, bool fromFocus) {
    if (AdNetwork* network = AdNetwork::Get())
        if (AdId view = bannerViews_[Index(kind)]) network->HideBanner(view);
    if (!fromFocus) BannerWanted(kind) = false;
    // One plate serves all kinds, so hiding any kind takes it down, even a kind that was not on
    // screen.
    HidePlate();
}

void AdsManager_Mediation::HideBanners(bool fromFocus) {
    for (BannerType kind : kBannerPreference) HideBanner(kind, fromFocus);
}

void AdsManager_Mediation::ShowPlate(BannerType kind, AdPosition position) {
    if (!isBannerBGEnable) return;
    if (BannerHolder* plate = BannerHolder::Instance.get()) plate->ShowBlackBg(kind, position);
}

void AdsManager_Mediation::HidePlate() {
    if (!isBannerBGEnable) return;
    if (BannerHolder* plate = BannerHolder::Instance.get()) plate->HideBlackBg();
}

// ---- interstitials ----------------------------------------------------------------------

void AdsManager_Mediation::LoadInterstitial(InterstitialType kind) {
    // There is one interstitial slot for all kinds. An ad that is loading or loaded blocks further
    // loads until ForgetInterstitial empties the slot.
    if (!IsInternetAvailable() || !CheckInitialization() || IsLowMemory(NoAnyInterstitialBelow) || interstitial_) return;
    std::string id = interstitialID;
    std::string name = "interstitial";
    if (kind == InterstitialType::interstitialResession) {
        if (isInterstitialResessionIdAvailable) {
            id = interstitialResessionID;
            name = "interstitialResession";
        } else {
            // Without its own unit a return-to-app request becomes a plain one, and so may still
            // be turned to the static unit below.
            kind = InterstitialType::interstitial;
        }
    }
    // The static unit is taken on request, or for a plain request when memory is at or below
    // NoInterstitialStaticAbove. If there is no static unit, the id and name chosen above stand.
    const bool useStatic = kind == InterstitialType::interstitialStatic ||
                           (kind == InterstitialType::interstitial && IsLowMemory(NoInterstitialStaticAbove));
    if (useStatic && isInterstitialStaticIdAvailable) {
        id = interstitialStaticID;
        name = "interstitialStatic";
    }
    if (!IsValidID(id, name)) return;
    Ref<AdsManager_Mediation> self(this);
    FullScreenAdEvents events;
    // A closed or failed ad only empties the slot; the next one is loaded when somebody calls
    // LoadInterstitial again.
    events.closed = [self] {
        if (self) self->ForgetInterstitial();
    };
    events.failedToLoad = [self](bool) {
        if (self) self->ForgetInterstitial();
    };
    // By the time a show fails the loading background is already up, so this path has to undo that
    // as well as empty the slot.
    events.failedToShow = [self] {
        if (!self) return;
        self->ForgetInterstitial();
        self->RecoverFromFailedShow();
    };
    interstitial_ = AdNetwork::Get()->Load(AdFormat::Interstitial, id, std::move(events), name);
}

bool AdsManager_Mediation::IsInterstitialLoaded() const {
    const AdNetwork* network = AdNetwork::Get();
    return network && interstitial_ && network->IsLoaded(interstitial_);
}

// Sets the time scale to afterAdTimeScale whether or not an ad can be shown, so a caller can rely
// on it to let the game go on.
void AdsManager_Mediation::ShowInterstitial(float afterAdTimeScale) {
    const bool allowed = IsInternetAvailable() && CheckInitialization() && !IsLowMemory(NoAnyInterstitialBelow);
    if (!allowed || !IsInterstitialLoaded()) {
        Time::SetTimeScale(afterAdTimeScale);
        return;
    }
    ShowLoadingAdBG();
    // Set before the ad appears, so that a pause during the ad saves this value in lastTimeScale
    // and the resume restores it.
    Time::SetTimeScale(afterAdTimeScale);
    if (_ads_manager* facade = _ads_manager::Instance()) facade->isRecessionShown = true;
    Ref<AdsManager_Mediation> self(this);
    // The delay runs in real time, so the ad still comes when afterAdTimeScale is 0.
    ActionsPerformWithDelay(kShowAfterLoadingBGSeconds, [self] {
        if (!self) return;
        AdNetwork* network = AdNetwork::Get();
        if (network && network->Show(self->interstitial_)) return;
        // Gone while the background was up: take the background down again.
        self->RecoverFromFailedShow();
    });
}

void AdsManager_Mediation::ForgetInterstitial() {
    if (interstitial_)
        if (AdNetwork* network = AdNetwork::Get()) network->Destroy(interstitial_);
    interstitial_ = 0;
}

// Undoes ShowLoadingAdBG for an ad that did not come up: the background goes first, then the
// banner remembered there is shown again.
void AdsManager_Mediation::RecoverFromFailedShow() {
    HideLoadingAdBG();
    AfterLoadingBGBannerToShow();
    Time::SetTimeScale(lastTimeScale);
}

// ---- rewarded ---------------------------------------------------------------------------

void AdsManager_Mediation::LoadRewardedAd(RewardedType kind) {
    if (!IsInternetAvailable() || !CheckInitialization() || IsLowMemory(NoAnyRewardedBelow)) return;
    // The two rewarded formats exclude each other: while either slot is held, neither format is
    // loaded.
    if (rewardedAd_ || rewardedInterstitialAd_) return;
    const bool rewardedInterstitialUsable = isRewardedInterstitialIdAvailable || isTestMode;
    // The requested kind is a preference. A rewarded interstitial without a usable unit falls
    // through to the rewarded video, and a video request turns into a rewarded interstitial when
    // memory is at or below NoRewardedInterstitialAbove and that unit exists.
    if (kind == RewardedType::rewardedInterstitial && rewardedInterstitialUsable)
        LoadRewardedInterstitialAd();
    else if (IsLowMemory(NoRewardedInterstitialAbove) && isRewardedInterstitialIdAvailable)
        LoadRewardedInterstitialAd();
    else if (isRewardedIdAvailable || isTestMode)
        LoadRewardedVideoAd();
}

void AdsManager_Mediation::LoadRewardedVideoAd() {
    if (!IsValidID(rewardedID, "rewardedVideo")) return;
    Ref<AdsManager_Mediation> self(this);
    FullScreenAdEvents events;
    // The reward is granted first and the slot emptied afterwards. A closed event that follows
    // finds the id at 0 and changes nothing, so the ad is not destroyed twice.
    events.earnedReward = [self] {
        if (!self) return;
        self->GetReward();
        self->ForgetRewarded();
    };
    events.closed = [self] {
        if (self) self->ForgetRewarded();
    };
    events.failedToLoad = [self](bool) {
        if (self) self->ForgetRewarded();
    };
    events.failedToShow = [self] {
        if (!self) return;
        self->ForgetRewarded();
        self->RecoverFromFailedShow();
    };
    rewardedAd_ = AdNetwork::Get()->Load(AdFormat::Rewarded, rewardedID, std::move(events), "rewardedVideo");
}

// Works like LoadRewardedVideoAd but fills its own slot, which is looked at only while the video
// slot is empty.
void AdsManager_Mediation::LoadRewardedInterstitialAd() {
    if (!IsValidID(rewardedInterstitialID, "rewardedInterstitial")) return;
    Ref<AdsManager_Mediation> self(this);
    FullScreenAdEvents events;
    events.earnedReward = [self] {
        if (!self) return;
        self->GetReward();
        self->ForgetRewardedInterstitial();
    };
    events.closed = [self] {
        if (self) self->ForgetRewardedInterstitial();
    };
    events.failedToShow = [self] {
        if (!self) return;
        self->ForgetRewardedInterstitial();
        self->RecoverFromFailedShow();
    };
    events.failedToLoad = [self](bool) {
        if (self) self->ForgetRewardedInterstitial();
    };
    rewardedInterstitialAd_ = AdNetwork::Get()->Load(AdFormat::RewardedInterstitial, rewardedInterstitialID,
                                                     std::move(events), "rewardedInterstitial");
}

bool AdsManager_Mediation::IsRewardedLoaded() const {
    const AdNetwork* network = AdNetwork::Get();
    if (!network) return false;
    // While a video is held its state alone decides, even if it is still loading.
    if (rewardedAd_) return network->IsLoaded(rewardedAd_);
    return rewardedInterstitialAd_ && network->IsLoaded(rewardedInterstitialAd_);
}

// Returns without any sign when no ad is ready, and unlike ShowInterstitial it does not touch the
// time scale, so a caller that stopped the game has to restart it.
void AdsManager_Mediation::ShowRewardedAd() {
    if (!IsInternetAvailable() || IsLowMemory(NoAnyRewardedBelow) || !IsRewardedLoaded()) return;
    ShowLoadingAdBG();
    Ref<AdsManager_Mediation> self(this);
    ActionsPerformWithDelay(kShowAfterLoadingBGSeconds, [self] {
        if (!self) return;
        AdNetwork* network = AdNetwork::Get();
        // The ad is picked after the delay and not before it, because a callback may have emptied
        // a slot in the meantime. With both empty the id is 0 and the show counts as failed.
        const AdId ad = self->rewardedAd_ ? self->rewardedAd_ : self->rewardedInterstitialAd_;
        // The facade's reward code is read at this moment, so a change made during the delay still
        // counts.
        if (network && ad && network->Show(ad, self->FacadeCode())) return;
        self->RecoverFromFailedShow();
    });
}

void AdsManager_Mediation::ForgetRewarded() {
    if (rewardedAd_)
        if (AdNetwork* network = AdNetwork::Get()) network->Destroy(rewardedAd_);
    rewardedAd_ = 0;
}

void AdsManager_Mediation::ForgetRewardedInterstitial() {
    if (rewardedInterstitialAd_)
        if (AdNetwork* network = AdNetwork::Get()) network->Destroy(rewardedInterstitialAd_);
    rewardedInterstitialAd_ = 0;
}

int AdsManager_Mediation::FacadeCode() const {
    const _ads_manager* facade = _ads_manager::Instance();
    return facade ? facade->rewardCounter : 0;
}

void AdsManager_Mediation::GetReward() { GetRewardCustomCode(); }

// The client grants nothing itself: the facade does, and without a facade an earned reward has no
// effect.
void AdsManager_Mediation::GetRewardCustomCode() {
    if (_ads_manager* facade = _ads_manager::Instance()) facade->GetReward();
}

// ---- app-open ---------------------------------------------------------------------------

void AdsManager_Mediation::LoadAppOpenAd() {
    if (!IsInternetAvailable() || !CheckInitialization() || !(isAppOpenIdAvailable || isTestMode)) return;
    // As with the other formats, a held ad blocks a second load. A request refused here also
    // leaves showAppOpenOnReturn_ unchanged.
    if (IsLowMemory(NoAppOpenBelow) || appOpenAd_ || !IsValidID(appOpenID, "App Open")) return;
    Ref<AdsManager_Mediation> self(this);
    FullScreenAdEvents events;
    events.failedToLoad = [self](bool) {
        if (self) self->ForgetAppOpen();
    };
    events.closed = [self] {
        if (self) self->ForgetAppOpen();
    };
    events.failedToShow = [self] {
        if (!self) return;
        self->ForgetAppOpen();
        self->RecoverFromFailedShow();
    };
    appOpenAd_ = AdNetwork::Get()->Load(AdFormat::AppOpen, appOpenID, std::move(events), "App Open");
    showAppOpenOnReturn_ = true;  // from now on, coming back to the game shows it once loaded
}

bool AdsManager_Mediation::IsAppOpenAdLoaded() const {
    const AdNetwork* network = AdNetwork::Get();
    return network && appOpenAd_ && network->IsLoaded(appOpenAd_);
}

// Needs only a loaded ad; connectivity and memory are not checked again. The time scale is left as
// it is.
void AdsManager_Mediation::ShowAppOpenAd() {
    if (!IsAppOpenAdLoaded()) return;
    ShowLoadingAdBG();
    Ref<AdsManager_Mediation> self(this);
    ActionsPerformWithDelay(kAppOpenAfterLoadingBGSeconds, [self] {
        if (!self) return;
        AdNetwork* network = AdNetwork::Get();
        const bool shown = network && network->Show(self->appOpenAd_);
        // Shown once: the network's answers end it; the client holds it no longer.
        self->appOpenAd_ = 0;
        if (!shown) self->RecoverFromFailedShow();
    });
}

void AdsManager_Mediation::ForgetAppOpen() {
    if (appOpenAd_)
        if (AdNetwork* network = AdNetwork::Get()) network->Destroy(appOpenAd_);
    appOpenAd_ = 0;
}

// ---- loading background -----------------------------------------------------------------

GameObject* AdsManager_Mediation::LoadingBG() {
    // Searches the direct children by name as long as the reference is empty, then keeps the hit.
    // The background has to hang directly under the client's object; deeper ones are not found.
    if (!LoadingAdsBGRef) {
        for (Transform* child : transform()->children())
            if (child->gameObject()->name() == kLoadingBGName) LoadingAdsBGRef = child->gameObject();
    }
    return LoadingAdsBGRef.get();
}

// Prepares the screen for a full-screen ad. It remembers how to bring back the first wanted
// banner, hides the banners and raises the background; AfterLoadingBGBannerToShow later runs what
// was remembered.
void AdsManager_Mediation::ShowLoadingAdBG() {
    // An action left over from an earlier ad is dropped, so with no banner wanted now, none
    // appears afterwards.
    afterLoadingBannerShowAction = nullptr;
    for (BannerType kind : kBannerPreference) {
        if (!BannerWanted(kind)) continue;
        Ref<AdsManager_Mediation> self(this);
        // The last position is read when the action runs, so it is the one valid after the ad.
        afterLoadingBannerShowAction = [self, kind] {
            if (self) self->ShowBanner(kind, self->BannerLastPosition(kind));
        };
        break;
    }
    // True keeps the wanted flags, since the banners are hidden only for the time of the ad.
    HideBanners(true);
    if (GameObject* bg = LoadingBG()) bg->SetActive(true);
}

void AdsManager_Mediation::HideLoadingAdBG() {
    if (GameObject* bg = LoadingBG()) bg->SetActive(false);
}

// OnApplicationPause uses this to tell a return from the game's own ad from a return from another
// app.
bool AdsManager_Mediation::IsLoadingAdBGShowing() {
    GameObject* bg = LoadingBG();
    return bg && bg->activeSelf();
}

void AdsManager_Mediation::AfterLoadingBGBannerToShow() {
    // The action is moved out and the field emptied before the call. A moved-from std::function
    // has no specified state, hence the explicit reset; OnApplicationFocus also reads the field as
    // a sign that a banner is still due.
    std::function<void()> action = std::move(afterLoadingBannerShowAction);
    afterLoadingBannerShowAction = nullptr;
    if (action) action();
}

// ---- pause and focus --------------------------------------------------------------------

void AdsManager_Mediation::OnApplicationPause(bool paused) {
    if (replaced_) return;
    const _ads_manager* facade = _ads_manager::Instance();
    // Read once at the start and copied into the delayed step, so a change of the facade's flag in
    // between does not affect this resume.
    const bool keepTime = facade && facade->dontDisableTimeScale;
    if (paused) {
        wentToBackground_ = true;
        // Saved before the scale is set to 0, or the resume would restore 0 and leave the game
        // standing still. The audio state below is saved before its change for the same reason.
        lastTimeScale = Time::timeScale();
        Time::SetTimeScale(0.0f);
        audioWasPaused_ = AudioListener::pause();
        AudioListener::SetPause(true);
        return;
    }
    if (!wentToBackground_) return;  // a resume without a pause before it changes nothing
    wentToBackground_ = false;
    if (IsLoadingAdBGShowing()) {
        // Back from a full-screen ad.
        Time::SetTimeScale(1.0f);
        HideLoadingAdBG();
        Ref<AdsManager_Mediation> self(this);
        // The game runs at scale 1 for this tenth of a second, and only then gets the saved scale
        // back. With dontDisableTimeScale set on the facade it stays at 1.
        ActionsPerformWithDelay(kBannerBackAfterResumeSeconds, [self, keepTime] {
            if (!self) return;
            self->AfterLoadingBGBannerToShow();
            if (!keepTime) Time::SetTimeScale(self->lastTimeScale);
        });
    } else {
        if (!keepTime) Time::SetTimeScale(lastTimeScale);
        // Back from another app (not from one of our own ads): the app-open ad's moment.
        if (showAppOpenOnReturn_ && IsAppOpenAdLoaded()) ShowAppOpenAd();
    }
    // Sound the game had paused itself (its pause panel) stays paused.
    AudioListener::SetPause(audioWasPaused_);
}

// Losing focus hides the banners but keeps their wanted flags; regaining it shows the first wanted
// kind at its last position.
void AdsManager_Mediation::OnApplicationFocus(bool focused) {
    if (replaced_) return;
    if (!focused) {
        HideBanners(true);
        return;
    }
    // Showing a banner now would put it up while the ad or its loading background is still there.
    if (afterLoadingBannerShowAction) return;  // the banner comes back after the ad's background
    for (BannerType kind : kBannerPreference) {
        if (!BannerWanted(kind)) continue;
        ShowBanner(kind, BannerLastPosition(kind));
        return;
    }
}

// ---- delays -----------------------------------------------------------------------------

void AdsManager_Mediation::ActionsPerformWithDelay(float seconds, std::function<void()> action) {
    StartRoutine(Delayed(seconds, std::move(action)));
}

// The action is taken by value, because a coroutine keeps its own copy of such parameters across
// the wait; a reference could outlive the caller's object.
Routine AdsManager_Mediation::Delayed(float seconds, std::function<void()> action) {
    // Counts real seconds, so the delayed steps also run while the game's time scale is 0.
    co_await WaitForSecondsRealtime(seconds);
    try {
        if (action) action();
    } catch (...) {
        // A delayed ad step that fails is dropped; the game goes on.
    }
}

void AdsManager_Mediation::Reflect(ClassBuilder<AdsManager_Mediation>& c) {
    // The names are plain strings that the compiler does not compare with the members, so a
    // renamed member needs its string checked by hand.
    c.Field("isTestMode", &AdsManager_Mediation::isTestMode)
        .Field("isDebugLog", &AdsManager_Mediation::isDebugLog)
        .Field("isBannerBGEnable", &AdsManager_Mediation::isBannerBGEnable)
        .Field("NoInitilizationBelow", &AdsManager_Mediation::NoInitilizationBelow)
        .Field("NoBannerBelow", &AdsManager_Mediation::NoBannerBelow)
        .Field("NoAnyInterstitialBelow", &AdsManager_Mediation::NoAnyInterstitialBelow)
        .Field("NoInterstitialStaticAbove", &AdsManager_Mediation::NoInterstitialStaticAbove)
        .Field("NoAnyRewardedBelow", &AdsManager_Mediation::NoAnyRewardedBelow)
        .Field("NoRewardedInterstitialAbove", &AdsManager_Mediation::NoRewardedInterstitialAbove)
        .Field("NoAppOpenBelow", &AdsManager_Mediation::NoAppOpenBelow)
        .Field("memoryThreshHold", &AdsManager_Mediation::memoryThreshHold)
        .Field("initilizeStatus", &AdsManager_Mediation::initilizeStatus)
        .Field("isSmallBannerShow", &AdsManager_Mediation::isSmallBannerShow)
        .Field("isLargeBannerShow", &AdsManager_Mediation::isLargeBannerShow)
        .Field("isAdaptiveBannerShow", &AdsManager_Mediation::isAdaptiveBannerShow)
        .Field("isSmartBannerShow", &AdsManager_Mediation::isSmartBannerShow)
        .Field("smallBannerPosition", &AdsManager_Mediation::smallBannerPosition)
        .Field("largeBannerPosition", &AdsManager_Mediation::largeBannerPosition)
        .Field("adaptiveBannerPosition", &AdsManager_Mediation::adaptiveBannerPosition)
        .Field("smartBannerPosition", &AdsManager_Mediation::smartBannerPosition)
        .Field("lastTimeScale", &AdsManager_Mediation::lastTimeScale)
        .Field("LoadingAdsBGRef", &AdsManager_Mediation::LoadingAdsBGRef)
        .Method("ShowRewardedAd", &AdsManager_Mediation::ShowRewardedAd)
        .Method("LoadAppOpenAd", &AdsManager_Mediation::LoadAppOpenAd)
        .Method("ShowAppOpenAd", &AdsManager_Mediation::ShowAppOpenAd)
        .Method("ShowLoadingAdBG", &AdsManager_Mediation::ShowLoadingAdBG)
        .Method("HideLoadingAdBG", &AdsManager_Mediation::HideLoadingAdBG)
        .Method("AfterLoadingBGBannerToShow", &AdsManager_Mediation::AfterLoadingBGBannerToShow)
        .Method("HideBanners", &AdsManager_Mediation::HideBanners)
        .Method("HideSmallBanner", &AdsManager_Mediation::HideSmallBanner)
        .Method("HideLargeBanner", &AdsManager_Mediation::HideLargeBanner)
        .Method("HideAdaptiveBanner", &AdsManager_Mediation::HideAdaptiveBanner)
        .Method("HideSmartBanner", &AdsManager_Mediation::HideSmartBanner);
}

}  // namespace sniper
