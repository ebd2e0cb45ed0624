#include "platform/adsdk/AdNetwork.h"

#include <cstdlib>

namespace sniper {

AdNetwork::AdNetwork(Engine& engine, AdNetworkSettings settings)
    : engine_(engine), settings_(settings), random_(settings.seed), worker_(engine.dispatcher()) {}

AdNetwork::~AdNetwork() = default;

AdNetwork* AdNetwork::Get() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetService<AdNetwork>() : nullptr;
}

std::string AdNetwork::TestUnitId(AdFormat format) {
    return std::string(kPublisherPrefix) + "test/" + KindName(format);
}

const char* AdNetwork::KindName(AdFormat format) {
    return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

std::string AdNetwork::UnitId(AdFormat format) const {
    const std::string& unit = format == AdFormat::Rewarded ? settings_.rewardedUnit : settings_.interstitialUnit;
    return unit.empty() ? TestUnitId(format) : unit;
}

double AdNetwork::Now() const { return engine_.clock().realTime; }

void AdNetwork::Initialize(std::function<void()> done) {
    if (done) initWaiters_.push_back(std::move(done));
    if (initialized_ || initializing_) return;
    initializing_ = true;
}

AdNetwork::AdId AdNetwork::Load(AdFormat format, const std::string& unitId, FullScreenAdEvents events) {
    const AdId id = nextId_++;
    Ad ad;
    ad.format = format;
    ad.events = std::move(events);
    ad.due = Now() + settings_.load;
    const bool testUnit = unitId == TestUnitId(format);
    const bool validUnit = unitId.rfind(kPublisherPrefix, 0) == 0 && unitId.size() > std::string(kPublisherPrefix).size();
    // Draws are made in request order on the main thread, so a seed repeats a run exactly.
    const float errorDraw = random_.Value();
    const float fillDraw = random_.Value();
    ad.willError = !validUnit || (!testUnit && errorDraw < settings_.fail);
    ad.willFill = testUnit || fillDraw < settings_.fill;
    Report(ad, "load");
    ads_.emplace(id, std::move(ad));
    return id;
}

bool AdNetwork::IsLoaded(AdId id) const {
    const auto it = ads_.find(id);
    return it != ads_.end() && it->second.state == State::Loaded;
}

bool AdNetwork::Show(AdId id, int code) {
    const auto it = ads_.find(id);
    if (it == ads_.end() || it->second.state != State::Loaded) return false;
    Ad& ad = it->second;
    ad.state = State::Showing;
    ad.code = code;
    ad.viewer = settings_.viewer;
    // A failure to play shows at once; otherwise the ad plays, or the viewer closes it
    // once the close button appears, a moment in.
    ad.due = Now() + (ad.viewer == AdViewerAction::Watch ? settings_.play : 0.0);
    Report(ad, "show");
    return true;
}

void AdNetwork::Destroy(AdId id) { ads_.erase(id); }

void AdNetwork::Report(const Ad& ad, const char* action) const {
    engine_.trace().Emit("ad", {{"kind", KindName(ad.format)}, {"action", action}, {"code", ad.code}});
}

void AdNetwork::Answer(AdId id, std::vector<const char*> actions, std::function<void(const FullScreenAdEvents&)> deliver) {
    const auto it = ads_.find(id);
    if (it == ads_.end()) return;  // destroyed while the answer was on its way
    for (const char* action : actions) Report(it->second, action);
    // A copy: the owner may destroy the ad from inside its own callback.
    const FullScreenAdEvents events = it->second.events;
    const bool last = it->second.state == State::Spent;
    deliver(events);
    if (last) ads_.erase(id);
}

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
        };
    const bool rewarded = ad.format == AdFormat::Rewarded && ad.viewer == AdViewerAction::Watch;
    return [this, id, rewarded] {
        std::vector<const char*> actions;
        if (rewarded) actions.push_back("reward");
        actions.push_back("close");
        Answer(id, actions, [rewarded](const FullScreenAdEvents& a) {
            if (rewarded && a.earnedReward) a.earnedReward();
            if (a.closed) a.closed();
        });
    };
}

void AdNetwork::OnFrameEnd() {
    std::vector<std::function<void()>> batch;
    if (initializing_) {
        initializing_ = false;
        batch.push_back([this] {
            initialized_ = true;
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
    const double now = Now();
    for (auto& [id, ad] : ads_) {
        const bool waiting = ad.state == State::Loading || ad.state == State::Showing;
        if (waiting && ad.due <= now) batch.push_back(AnswerFor(id, ad));
    }
    worker_.Deliver(std::move(batch));
}

namespace {
void FromEnvironment(std::string& unit, const char* variable) {
    if (!unit.empty()) return;
    if (const char* value = std::getenv(variable)) unit = value;
}
}  // namespace

AdNetwork& InstallAdNetwork(Engine& engine, const AdNetworkSettings& settings) {
    AdNetworkSettings s = settings;
    FromEnvironment(s.interstitialUnit, "SNIPER_AD_UNIT_INTERSTITIAL");
    FromEnvironment(s.rewardedUnit, "SNIPER_AD_UNIT_REWARDED");
    return engine.AddService(std::make_unique<AdNetwork>(engine, s));
}

}  // namespace sniper
