#pragma once
// How the device reaches the internet, if at all.

namespace sniper {

enum class NetworkReachability {
    NotReachable,   ///< no connection (the runner's --offline)
    ViaCarrier,     ///< mobile data
    ViaLocalArea,   ///< Wi-Fi or cable
};

/// "NotReachable", "ViaCarrier", "ViaLocalArea".
const char* ToString(NetworkReachability reachability);

}  // namespace sniper
