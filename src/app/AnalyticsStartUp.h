#pragma once
// The mobile analytics wrapper as the splash leaves it, for a run that starts straight in a
// mission: the wrapper exists and, when the device has a network, it is bringing its SDK
// up (the SDK's check answers within the mission's first frames, long before the HUD's
// opening sequence sends anything).

namespace sniper {
class MobileAnalyticsManager;
}  // namespace sniper

namespace sniper::app {

/// Creates the wrapper when the loaded scenes have none and starts bringing the SDK up
/// when the network is reachable. Returns the wrapper.
MobileAnalyticsManager& StartMobileAnalyticsAsAfterSplash();

}  // namespace sniper::app
