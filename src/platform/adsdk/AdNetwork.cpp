/*
 * Runs a simulated ad network whose calls only record a request and whose answers arrive later.
 * Load, CreateBanner and Show store an entry with its outcome and a due time; OnFrameEnd turns
 * each due entry into a closure and hands the batch to the worker. The closures look their entry
 * up again by id, report to the trace, then call the owner. Full-screen ads and banners live in
 * two maps that share one id counter, and two further counters track how many full-screen ads hold
 * the game in the background. An ad must reach Loaded before Show accepts it, and it can be shown
 * once.
 */
#include "platform/adsdk/AdNetwork.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace sniper {

// The generator takes its seed here only; SetSettings later replaces the rates and times but does
// not restart the draws.
AdNetwork::AdNetwork(Engine& engine, AdNetworkSettings settings)
    : engine_(engine), settings_(settings), random_(settings.seed), worker_(engine.dispatcher()) {}

AdNetwork::~AdNetwork() = default;

AdNetwork* AdNetwork::Get() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetService<AdNetwork>() : nullptr;
}

// WillError compares against this exact string to recognise a test unit, for example
// "simads-pub-test/rewarded_interstitial".
std::string AdNetwork::TestUnitId(AdFormat format) {
    return std::string(kPublisherPrefix) + "test/" + KindName(format);
}

// These names go into the trace and into the test unit identifiers, so changing one changes both.
const char* AdNetwork::KindName(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::RewardedInterstitial: return "rewarded_interstitial";
        case AdFormat::AppOpen: return "app_open";
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: break;
    }
    return "interstitial";
}

const char* ToString(BannerSize size) {
    switch (size) {
        case BannerSize::MediumRectangle: return "medium_rectangle";
        case BannerSize::Adaptive: return "adaptive";
        case BannerSize::Smart: return "smart";
        case BannerSize::Standard: break;
    }
    return "standard";
}

const char* ToString(BannerPosition position) {
    switch (position) {
        case BannerPosition::Bottom: return "bottom";
        case BannerPosition::TopLeft: return "top_left";
        case BannerPosition::TopRight: return "top_right";
        case BannerPosition::BottomLeft: return "bottom_left";
        case BannerPosition::BottomRight: return "bottom_right";
        case BannerPosition::Center: return "center";
        case BannerPosition::Top: break;
    }
    return "top";
}

// The settings win over the environment for the two plain units. Otherwise "Small Banner" reads
// SNIPER_AD_UNIT_SMALL_BANNER, while "interstitialStatic" reads SNIPER_AD_UNIT_INTERSTITIALSTATIC,
// since only spaces become underscores.
std::string AdNetwork::ConfiguredUnit(const std::string& name) const {
    if (name == "interstitial" && !settings_.interstitialUnit.empty()) return settings_.interstitialUnit;
    if (name == "rewardedVideo" && !settings_.rewardedUnit.empty()) return settings_.rewardedUnit;
    std::string variable = "SNIPER_AD_UNIT_";
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    for (char ch : name) variable += ch == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const char* value = std::getenv(variable.c_str());
    return value ? value : "";
}

// Each dimension is checked separately, so a zero or negative one keeps its previous value.
void AdNetwork::SetScreenSize(float width, float height) {
    if (width > 0) screenWidth_ = width;
    if (height > 0) screenHeight_ = height;
}

void AdNetwork::BannerPixelSize(BannerSize size, float& width, float& height) const {
    // Sizes in density-independent points on a screen of 2 pixels per point.
    constexpr float kDensity = 2.0f;
    switch (size) {
        case BannerSize::Standard: width = 320 * kDensity, height = 50 * kDensity; return;
        case BannerSize::MediumRectangle: width = 300 * kDensity, height = 250 * kDensity; return;
        case BannerSize::Adaptive:
            width = screenWidth_;
            // At the default 1280x720 this is max(100, 108) = 108 pixels; the 100 pixel floor
            // takes over on screens lower than about 667.
            height = std::max(50.0f * kDensity, screenHeight_ * 0.15f);
            return;
        case BannerSize::Smart:
            width = screenWidth_;
            // The thresholds are in points: a 720 pixel screen is 360 points high, so the banner
            // is 32 points, or 64 pixels. Above 400 points it is 100 pixels and above 720 points
            // 180.
            height = (screenHeight_ / kDensity > 720 ? 90 : screenHeight_ / kDensity > 400 ? 50 : 32) * kDensity;
            return;
    }
}

std::string AdNetwork::UnitId(AdFormat format) const {
    const std::string& unit = format == AdFormat::Rewarded ? settings_.rewardedUnit : settings_.interstitialUnit;
    // Falling back to the test unit means a request still fills when nothing is configured.
    return unit.empty() ? TestUnitId(format) : unit;
}

double AdNetwork::Now() const { return engine_.clock().realTime; }

// A callback passed after initialisation is queued too, so `done` never runs inside this call.
void AdNetwork::Initialize(std::function<void()> done) {
    if (done) initWaiters_.push_back(std::move(done));
    if (initialized_ || initializing_) return;
    initializing_ = true;
}

bool AdNetwork::WillError(AdFormat format, const std::string& unitId, bool& willFill) {
    const bool testUnit = unitId == TestUnitId(format);
    // rfind from position 0 is a starts-with test; the size check also rejects the bare prefix
    // with nothing after it.
    const bool validUnit = unitId.rfind(kPublisherPrefix, 0) == 0 && unitId.size() > std::string(kPublisherPrefix).size();
    // Draws are made in request order on the main thread, so a seed repeats a run exactly.
    const float errorDraw = random_.Value();
    // Both draws are taken before any decision, even for test or invalid units, so every request
    // uses up two values and later outcomes do not shift with the kind of unit.
    const float fillDraw = random_.Value();
    willFill = testUnit || fillDraw < settings_.fill;
    // An error takes precedence over a missing fill. With fail at 0.1, an error draw of 0.05 fails
    // a configured unit but not a test unit.
    return !validUnit || (!testUnit && errorDraw < settings_.fail);
}

AdNetwork::AdId AdNetwork::Load(AdFormat format, const std::string& unitId, FullScreenAdEvents events,
                                const std::string& unitName) {
    const AdId id = nextId_++;
    Ad ad;
    ad.format = format;
    ad.events = std::move(events);
    ad.unitName = unitName;
    ad.due = Now() + settings_.load;
    // The outcome is fixed at request time and kept until the due time. Even an invalid unit gets
    // an id, and its failure is heard only through the events.
    ad.willError = WillError(format, unitId, ad.willFill);
    Report(ad, "load");
    // The report comes first because the ad is moved from here.
    ads_.emplace(id, std::move(ad));
    return id;
}

bool AdNetwork::IsLoaded(AdId id) const {
    const auto it = ads_.find(id);
    return it != ads_.end() && it->second.state == State::Loaded;
}

bool AdNetwork::FullScreenAdOnScreen() const {
    for (const auto& [id, ad] : ads_)
        if (ad.state == State::Showing) return true;
    return false;
}

bool AdNetwork::Show(AdId id, int code) {
    const auto it = ads_.find(id);
    if (it == ads_.end() || it->second.state != State::Loaded) return false;
    Ad& ad = it->second;
    ad.state = State::Showing;
    ad.code = code;
    // The viewer's action is captured per show, so a later SetViewerAction does not affect an ad
    // already on screen.
    ad.viewer = settings_.viewer;
    // A failure to play shows at once; otherwise the ad plays, or the viewer closes it
    // once the close button appears, a moment in.
    ad.due = Now() + (ad.viewer == AdViewerAction::Watch ? settings_.play : 0.0);
    Report(ad, "show");
    // A full-screen ad takes the screen as another activity would: the game loses focus
    // and goes to the background until the ad has gone.
    ++backgroundsDue_;
    return true;
}

void AdNetwork::Destroy(AdId id) {
    const auto ad = ads_.find(id);
    if (ad != ads_.end()) {
        // An ad taken off the screen by its owner gives the screen back.
        const bool onScreen = ad->second.state == State::Showing;
        ads_.erase(ad);
        // The move to the background has not been queued yet, so it is cancelled instead of being
        // undone.
        if (onScreen && backgroundsDue_ > 0)
            --backgroundsDue_;
        else if (onScreen)
            BackToForeground();
    }
    const auto banner = banners_.find(id);
    if (banner == banners_.end()) return;
    if (banner->second.visible && banner->second.loaded) Report(banner->second, "hide");
    banners_.erase(banner);
}

AdNetwork::AdId AdNetwork::CreateBanner(const std::string& unitId, BannerSize size, BannerPosition position,
                                        BannerEvents events, const std::string& unitName) {
    const AdId id = nextId_++;
    Banner b;
    b.size = size;
    b.position = position;
    b.events = std::move(events);
    b.unitName = unitName;
    b.due = Now() + settings_.load;
    bool willFill = true;
    const bool willError = WillError(AdFormat::Banner, unitId, willFill);
    b.willLoad = !willError && willFill;
    // Kept apart from willLoad so that the owner can tell an empty answer from an error.
    b.noFill = !willError && !willFill;
    Report(b, "load");
    banners_.emplace(id, std::move(b));
    return id;
}

// Before loading ends this only sets the flag, and BannerAnswer reports the "show" later. Repeated
// calls do nothing, so the trace gets one event per change.
void AdNetwork::ShowBanner(AdId id) {
    const auto it = banners_.find(id);
    if (it == banners_.end() || it->second.visible) return;
    it->second.visible = true;
    if (it->second.loaded) Report(it->second, "show");
}

void AdNetwork::HideBanner(AdId id) {
    const auto it = banners_.find(id);
    if (it == banners_.end() || !it->second.visible) return;
    it->second.visible = false;
    if (it->second.loaded) Report(it->second, "hide");
}

void AdNetwork::SetBannerPosition(AdId id, BannerPosition position) {
    const auto it = banners_.find(id);
    if (it == banners_.end() || it->second.position == position) return;
    it->second.position = position;
    // A move on screen is traced as another "show" carrying the new position; a hidden or loading
    // banner just keeps it for later.
    if (it->second.loaded && it->second.visible) Report(it->second, "show");
}

bool AdNetwork::IsBannerVisible(AdId id) const {
    const auto it = banners_.find(id);
    return it != banners_.end() && it->second.visible && it->second.loaded;
}

std::vector<BannerOnScreen> AdNetwork::VisibleBanners() const {
    std::vector<BannerOnScreen> out;
    // Ids only grow and the map is sorted by id, which gives creation order.
    for (const auto& [id, b] : banners_) {
        if (!b.visible || !b.loaded) continue;
        BannerOnScreen s;
        s.size = b.size;
        s.position = b.position;
        BannerPixelSize(b.size, s.width, s.height);
        const bool left = b.position == BannerPosition::TopLeft || b.position == BannerPosition::BottomLeft;
        const bool right = b.position == BannerPosition::TopRight || b.position == BannerPosition::BottomRight;
        const bool bottom = b.position == BannerPosition::Bottom || b.position == BannerPosition::BottomLeft ||
                            b.position == BannerPosition::BottomRight;
        // Positions without a side are centred. On 1280x720 a standard bottom banner of 640x100
        // lands at x = 320, y = 620.
        s.x = left ? 0 : right ? screenWidth_ - s.width : (screenWidth_ - s.width) / 2;
        s.y = b.position == BannerPosition::Center ? (screenHeight_ - s.height) / 2 : bottom ? screenHeight_ - s.height : 0;
        out.push_back(s);
    }
    return out;
}

void AdNetwork::Report(const Ad& ad, const char* action) const {
    TraceValue::Object fields{{"kind", KindName(ad.format)}, {"action", action}, {"code", ad.code}};
    if (!ad.unitName.empty()) fields.emplace_back("unit", ad.unitName);
    engine_.trace().Emit("ad", std::move(fields));
}

void AdNetwork::Report(const Banner& banner, const char* action) const {
    TraceValue::Object fields{{"kind", "banner"}, {"action", action}, {"code", 0},
                              {"size", ToString(banner.size)}, {"position", ToString(banner.position)}};
    if (!banner.unitName.empty()) fields.emplace_back("unit", banner.unitName);
    engine_.trace().Emit("ad", std::move(fields));
}

std::function<void()> AdNetwork::BannerAnswer(AdId id, Banner& banner) {
    // Cleared when the answer is queued, not when it arrives, so the next frame end does not queue
    // a second one. The closure holds the id rather than the reference, since the banner may be
    // destroyed meanwhile.
    banner.loading = false;
    return [this, id] {
        const auto it = banners_.find(id);
        if (it == banners_.end()) return;  // destroyed while the answer was on its way
        Banner& b = it->second;
        if (!b.willLoad) {
            Report(b, b.noFill ? "nofill" : "loadfail");
            const BannerEvents events = b.events;
            const bool noFill = b.noFill;
            if (events.failedToLoad) events.failedToLoad(noFill);
            return;
        }
        b.loaded = true;
        Report(b, "loaded");
        if (b.visible) Report(b, "show");
        // Copied because the callback may destroy this banner, and its stored functions with it.
        const BannerEvents events = b.events;
        if (events.loaded) events.loaded();
    };
}

void AdNetwork::Answer(AdId id, std::vector<const char*> actions, std::function<void(const FullScreenAdEvents&)> deliver) {
    const auto it = ads_.find(id);
    if (it == ads_.end()) return;  // destroyed while the answer was on its way
    for (const char* action : actions) Report(it->second, action);
    // A copy: the owner may destroy the ad from inside its own callback.
    const FullScreenAdEvents events = it->second.events;
    // Read before delivering, since the callback may destroy the ad and leave the iterator
    // invalid. Erasing by id afterwards is harmless if the ad is already gone.
    const bool last = it->second.state == State::Spent;
    deliver(events);
    if (last) ads_.erase(id);
}

// Expects an ad that is Loading or Showing. The state advances here, at frame end, so the ad is
// not picked up twice; IsLoaded can therefore turn true shortly before the owner hears `loaded`.
std::function<void()> AdNetwork::AnswerFor(AdId id, Ad& ad) {
    if (ad.state == State::Loading) {
        ad.state = ad.willError || !ad.willFill ? State::Spent : State::Loaded;
        if (ad.willError || !ad.willFill) {
            const bool noFill = !ad.willError;
            return [this, id, noFill] {
                Answer(id, {noFill ? "nofill" : "loadfail"}, [noFill](const FullScreenAdEvents& a) {
                    if (a.failedToLoad) a.failedToLoad(noFill);
                });
            };
        }
        return [this, id] {
            Answer(id, {"loaded"}, [](const FullScreenAdEvents& a) {
                if (a.loaded) a.loaded();
            });
        };
    }
    ad.state = State::Spent;
    if (ad.viewer == AdViewerAction::Fail)
        return [this, id] {
            Answer(id, {"showfail"}, [](const FullScreenAdEvents& a) {
                if (a.failedToShow) a.failedToShow();
            });
            BackToForeground();
        };
    // Only a rewarded format watched to the end earns the reward; closing early gives just
    // "close".
    const bool rewarded = (ad.format == AdFormat::Rewarded || ad.format == AdFormat::RewardedInterstitial) &&
                          ad.viewer == AdViewerAction::Watch;
    return [this, id, rewarded] {
        std::vector<const char*> actions;
        if (rewarded) actions.push_back("reward");
        actions.push_back("close");
        Answer(id, actions, [rewarded](const FullScreenAdEvents& a) {
            if (rewarded && a.earnedReward) a.earnedReward();
            if (a.closed) a.closed();
        });
        // Runs after the owner's callbacks, and also when Answer found no ad, so the count taken
        // at the show is given back.
        BackToForeground();
    };
}

// Only the last ad to leave resumes the game. The calls mirror the way in: focus was lost before
// the pause, so the pause ends before focus returns.
void AdNetwork::BackToForeground() {
    if (inBackground_ == 0) return;
    if (--inBackground_ > 0) return;
    engine_.SetApplicationPaused(false);
    engine_.SetApplicationFocus(true);
}

void AdNetwork::OnFrameEnd() {
    std::vector<std::function<void()>> batch;
    if (initializing_) {
        initializing_ = false;
        batch.push_back([this] {
            initialized_ = true;
            // The list is moved out first, so a callback that calls Initialize again adds to a
            // fresh list rather than the one being looped over.
            auto waiters = std::move(initWaiters_);
            initWaiters_.clear();
            for (auto& w : waiters) w();
        });
    } else if (initialized_ && !initWaiters_.empty()) {
        batch.push_back([this] {
            auto waiters = std::move(initWaiters_);
            initWaiters_.clear();
            for (auto& w : waiters) w();
        });
    }
    // Queued ahead of the ad answers: an ad that is closed early or fails is due at once, so its
    // return to the foreground can share this batch and must find the count already raised.
    for (; backgroundsDue_ > 0; --backgroundsDue_)
        batch.push_back([this] {
            ++inBackground_;
            if (inBackground_ > 1) return;
            engine_.SetApplicationFocus(false);
            engine_.SetApplicationPaused(true);
        });
    const double now = Now();
    for (auto& [id, ad] : ads_) {
        const bool waiting = ad.state == State::Loading || ad.state == State::Showing;
        // AnswerFor only changes state and builds a closure; no owner code runs in this loop, so
        // the map cannot change under it.
        if (waiting && ad.due <= now) batch.push_back(AnswerFor(id, ad));
    }
    for (auto& [id, banner] : banners_)
        if (banner.loading && banner.due <= now) batch.push_back(BannerAnswer(id, banner));
    worker_.Deliver(std::move(batch));
}

namespace {
// A unit given in the settings is kept; an unset variable leaves the unit empty, and UnitId then
// uses the test unit.
void FromEnvironment(std::string& unit, const char* variable) {
    if (!unit.empty()) return;
    if (const char* value = std::getenv(variable)) unit = value;
}
}  // namespace

AdNetwork& InstallAdNetwork(Engine& engine, const AdNetworkSettings& settings) {
    // Works on a copy, so the caller's settings do not receive the environment's values.
    AdNetworkSettings s = settings;
    FromEnvironment(s.interstitialUnit, "SNIPER_AD_UNIT_INTERSTITIAL");
    FromEnvironment(s.rewardedUnit, "SNIPER_AD_UNIT_REWARDED");
    return engine.AddService(std::make_unique<AdNetwork>(engine, s));
}

}  // namespace sniper
