#pragma once
// The mobile analytics wrapper as the splash leaves it, for a run that starts straight in a
// mission: the wrapper exists and, when the device has a network, the SDK is up before the
// mission's first frame (as it would be nine seconds into the splash).

#include <chrono>

namespace sniper {
class Engine;
class MobileAnalyticsManager;
}  // namespace sniper

namespace sniper::app {

/// Creates the wrapper when the loaded scenes have none and brings the SDK up when the
/// network is reachable. Returns the wrapper.
MobileAnalyticsManager& StartMobileAnalyticsAsAfterSplash(Engine& engine);

/// Runs the main-thread dispatcher until the wrapper's dependency check has answered, at
/// most `limit` of wall time (the check runs on the SDK's own thread). Outside any frame.
void WaitForAnalyticsCheck(Engine& engine, const MobileAnalyticsManager& wrapper,
                           std::chrono::milliseconds limit = std::chrono::seconds(5));

}  // namespace sniper::app
