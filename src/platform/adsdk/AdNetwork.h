#pragma once
// The simulated ad network, the kit the game's ad client wraps. It initialises, loads
// full-screen ads (interstitials, rewarded videos, rewarded interstitials, app-open ads: a
// request takes time and can fail or find no ad) and shows a loaded one, which the viewer
// watches to the end, closes early or which fails to play. Banner views of four sizes sit
// at one of seven screen positions; they load like the others and are shown or hidden. Every answer comes back from the network's worker thread and reaches the game
// through the main-thread dispatcher at the next frame, never inside the call that asked.
//
// Each request, answer, show, close, failure and reward is reported to the trace as an
// "ad" event (kind: the format's name, action, code: the number the show was tagged with,
// 0 for loads; "unit": the game's name for the unit when it gave one). Banner events add
// "size" and "position". Ad unit identifiers are never reported or logged.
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

enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner };

/// Banner sizes: the standard banner, the medium rectangle, the anchored adaptive banner
/// (full screen width) and the smart banner (full width, height by screen).
enum class BannerSize { Standard, MediumRectangle, Adaptive, Smart };
/// Where a banner view sits on the screen.
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

const char* ToString(BannerSize size);
const char* ToString(BannerPosition position);

/// A visible, loaded banner as the screen would draw it (pixels, origin top left).
struct BannerOnScreen {
    BannerSize size = BannerSize::Standard;
    BannerPosition position = BannerPosition::Top;
    float x = 0, y = 0, width = 0, height = 0;
};

/// What an ad tells its owner, on the main thread. Any of them may be left empty. While a
/// full-screen ad is on screen the game is in the background: the engine hears focus lost
/// and the application paused at the frame after the show, and resumed and focus gained
/// right after the ad's last answer.
struct FullScreenAdEvents {
    std::function<void()> loaded;
    std::function<void(bool noFill)> failedToLoad;  ///< noFill: no ad; otherwise an error
    std::function<void()> earnedReward;             ///< before `closed`, rewarded ads only
    std::function<void()> closed;
    std::function<void()> failedToShow;
};

/// What a banner view tells its owner, on the main thread.
struct BannerEvents {
    std::function<void()> loaded;
    std::function<void(bool noFill)> failedToLoad;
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
    /// The game's unit of `name` ("Small Banner", "interstitialStatic", ...) as configured
    /// in the environment (SNIPER_AD_UNIT_ + the name in capitals, spaces as '_'); empty
    /// when none is configured. The plain interstitial and rewarded video also take the
    /// units of the settings.
    std::string ConfiguredUnit(const std::string& name) const;

    /// The screen the banners sit on, pixels.
    float screenWidth() const { return screenWidth_; }
    float screenHeight() const { return screenHeight_; }
    void SetScreenSize(float width, float height);
    /// A banner's size in pixels on this screen.
    void BannerPixelSize(BannerSize size, float& width, float& height) const;

    /// Starts initialising; `done` runs on the main thread once the network is ready
    /// (a later call while initialising or after only adds `done` / runs it at the next frame).
    void Initialize(std::function<void()> done = {});
    bool initialized() const { return initialized_; }

    /// Requests an ad of `format` for `unitId`; answers through `events`. An empty id or one
    /// without the publisher prefix fails to load.
    AdId Load(AdFormat format, const std::string& unitId, FullScreenAdEvents events, const std::string& unitName = {});
    bool IsLoaded(AdId id) const;
    /// A full-screen ad is on the screen: shown and not yet closed, failed or destroyed.
    bool FullScreenAdOnScreen() const;
    /// Shows a loaded ad; `code` tags its trace events. False (nothing shown) when not loaded.
    bool Show(AdId id, int code = 0);
    /// Forgets an ad; none of its answers still on the way reaches its owner.
    void Destroy(AdId id);

    /// Creates a banner view at `position` and starts loading it; it is visible (once loaded)
    /// until hidden. Position Center is the middle of the screen.
    AdId CreateBanner(const std::string& unitId, BannerSize size, BannerPosition position, BannerEvents events,
                      const std::string& unitName = {});
    void ShowBanner(AdId id);
    void HideBanner(AdId id);
    void SetBannerPosition(AdId id, BannerPosition position);
    bool IsBannerVisible(AdId id) const;
    /// Loaded, visible banners, in the order they were created.
    std::vector<BannerOnScreen> VisibleBanners() const;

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
        std::string unitName;
        FullScreenAdEvents events;
    };
    struct Banner {
        BannerSize size = BannerSize::Standard;
        BannerPosition position = BannerPosition::Top;
        bool loading = true;
        bool loaded = false;
        bool visible = true;
        bool willLoad = true;
        bool noFill = false;
        double due = 0;
        std::string unitName;
        BannerEvents events;
    };

    void Report(const Ad& ad, const char* action) const;
    void Report(const Banner& banner, const char* action) const;
    bool WillError(AdFormat format, const std::string& unitId, bool& willFill);
    std::function<void()> BannerAnswer(AdId id, Banner& banner);
    /// The main-thread end of an answer: reported, then handed to the owner if still there.
    void Answer(AdId id, std::vector<const char*> actions, std::function<void(const FullScreenAdEvents&)> deliver);
    std::function<void()> AnswerFor(AdId id, Ad& ad);
    void BackToForeground();
    double Now() const;

    Engine& engine_;
    AdNetworkSettings settings_;
    RandomGenerator random_;
    AdWorker worker_;
    std::map<AdId, Ad> ads_;
    std::map<AdId, Banner> banners_;
    int backgroundsDue_ = 0;  ///< shows whose move to the background is still to be delivered
    int inBackground_ = 0;    ///< full-screen ads on screen over the game
    float screenWidth_ = 1280;
    float screenHeight_ = 720;
    AdId nextId_ = 1;
    bool initializing_ = false;
    bool initialized_ = false;
    std::vector<std::function<void()>> initWaiters_;
};

/// Adds the ad network to an engine. Units left empty in `settings` are read from the
/// environment variables SNIPER_AD_UNIT_INTERSTITIAL and SNIPER_AD_UNIT_REWARDED (the
/// other units are read when asked for, see ConfiguredUnit).
AdNetwork& InstallAdNetwork(Engine& engine, const AdNetworkSettings& settings);

}  // namespace sniper
