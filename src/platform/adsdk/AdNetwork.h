#pragma once
// The simulated ad network, the kit the game's ad client wraps. It initialises, loads
// interstitials and rewarded videos (a request takes time and can fail or find no ad) and
// shows a loaded one, which the viewer watches to the end, closes early or which fails to
// play. Every answer comes back from the network's worker thread and reaches the game
// through the main-thread dispatcher at the next frame, never inside the call that asked.
//
// Each request, answer, show, close, failure and reward is reported to the trace as an
// "ad" event (kind "interstitial" or "rewarded", action, code: the number the show was
// tagged with, 0 for loads). Ad unit identifiers are never reported or logged.
//
// Game code reaches it through `AdNetwork::Get()`, nullptr when it is not installed.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/adsdk/AdNetworkSettings.h"
#include "platform/adsdk/AdWorker.h"
#include "platform/engine/Engine.h"
#include "platform/random/Random.h"

namespace sniper {

enum class AdFormat { Interstitial, Rewarded };

/// What an ad tells its owner, on the main thread. Any of them may be left empty.
struct FullScreenAdEvents {
    std::function<void()> loaded;
    std::function<void(bool noFill)> failedToLoad;  ///< noFill: no ad; otherwise an error
    std::function<void()> earnedReward;             ///< before `closed`, rewarded ads only
    std::function<void()> closed;
    std::function<void()> failedToShow;
};

class AdNetwork : public Subsystem {
public:
    using AdId = std::uint64_t;

    /// Every unit identifier of this network begins with it.
    static constexpr const char* kPublisherPrefix = "simads-pub-";

    AdNetwork(Engine& engine, AdNetworkSettings settings);
    ~AdNetwork() override;

    /// The current engine's service, or nullptr.
    static AdNetwork* Get();
    /// The network's published test unit of a format (always fills).
    static std::string TestUnitId(AdFormat format);
    static const char* KindName(AdFormat format);
    /// The configured unit of a format, or its test unit when none is configured.
    std::string UnitId(AdFormat format) const;

    /// Starts initialising; `done` runs on the main thread once the network is ready
    /// (a later call while initialising or after only adds `done` / runs it at the next frame).
    void Initialize(std::function<void()> done = {});
    bool initialized() const { return initialized_; }

    /// Requests an ad of `format` for `unitId`; answers through `events`. An empty id or one
    /// without the publisher prefix fails to load.
    AdId Load(AdFormat format, const std::string& unitId, FullScreenAdEvents events);
    bool IsLoaded(AdId id) const;
    /// Shows a loaded ad; `code` tags its trace events. False (nothing shown) when not loaded.
    bool Show(AdId id, int code = 0);
    /// Forgets an ad; none of its answers still on the way reaches its owner.
    void Destroy(AdId id);

    const AdNetworkSettings& settings() const { return settings_; }
    void SetSettings(const AdNetworkSettings& settings) { settings_ = settings; }
    /// What the viewer does with the ads shown from now on.
    void SetViewerAction(AdViewerAction action) { settings_.viewer = action; }

    void OnFrameEnd() override;

private:
    enum class State { Loading, Loaded, Showing, Spent };
    struct Ad {
        AdFormat format = AdFormat::Interstitial;
        State state = State::Loading;
        double due = 0;  ///< real time of the next answer
        bool willFill = true;
        bool willError = false;
        AdViewerAction viewer = AdViewerAction::Watch;
        int code = 0;
        FullScreenAdEvents events;
    };

    void Report(const Ad& ad, const char* action) const;
    /// The main-thread end of an answer: reported, then handed to the owner if still there.
    void Answer(AdId id, std::vector<const char*> actions, std::function<void(const FullScreenAdEvents&)> deliver);
    std::function<void()> AnswerFor(AdId id, Ad& ad);
    double Now() const;

    Engine& engine_;
    AdNetworkSettings settings_;
    RandomGenerator random_;
    AdWorker worker_;
    std::map<AdId, Ad> ads_;
    AdId nextId_ = 1;
    bool initializing_ = false;
    bool initialized_ = false;
    std::vector<std::function<void()>> initWaiters_;
};

/// Adds the ad network to an engine. Units left empty in `settings` are read from the
/// environment variables SNIPER_AD_UNIT_INTERSTITIAL and SNIPER_AD_UNIT_REWARDED.
AdNetwork& InstallAdNetwork(Engine& engine, const AdNetworkSettings& settings);

}  // namespace sniper
