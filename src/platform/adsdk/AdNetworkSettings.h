#pragma once
// How the simulated ad network behaves: how often a request finds an ad, how long loading
// takes, how often a request or a show fails, how long a full-screen ad plays and what the
// viewer does with it. Written as "key=value,key=value" (for example "fill=0.8,load=1.5").

#include <cstdint>
#include <optional>
#include <string>

namespace sniper {

/// What the viewer does with a full-screen ad once it is on screen.
enum class AdViewerAction { Watch, Close, Fail };

struct AdNetworkSettings {
    double fill = 1.0;     ///< chance that a successful request finds an ad, 0..1
    double load = 1.0;     ///< seconds of real time a request takes, 0..600
    double fail = 0.0;     ///< chance that a request fails with a network error, 0..1
    double play = 5.0;     ///< seconds of real time a shown ad plays before it ends, 0..600
    AdViewerAction viewer = AdViewerAction::Watch;
    std::uint64_t seed = 1;  ///< the network's own draws, apart from the game's
    /// The game's own ad units; empty: the network's test units. Never written in the
    /// settings text, never logged: they come from the environment (see InstallAdNetwork).
    std::string interstitialUnit;
    std::string rewardedUnit;

    /// Reads "key=value" pairs over these defaults: fill, load, fail, play (numbers) and
    /// viewer (watch, close or fail). Empty text keeps every default. On a bad pair the
    /// result is empty and `error` says which key and why.
    static std::optional<AdNetworkSettings> Parse(const std::string& text, std::string* error);
};

/// "watch", "close" or "fail"; empty for any other text.
std::optional<AdViewerAction> ParseAdViewerAction(const std::string& text);
const char* ToString(AdViewerAction action);

}  // namespace sniper
