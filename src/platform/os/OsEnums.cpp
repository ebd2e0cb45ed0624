/*
 * Turns reachability and platform values into string literals, which callers must not free.
 */
#include "platform/os/NetworkReachability.h"
#include "platform/os/OsPlatform.h"

namespace sniper {

const char* ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable: return "NotReachable";
        case NetworkReachability::ViaCarrier: return "ViaCarrier";
        case NetworkReachability::ViaLocalArea: return "ViaLocalArea";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "NotReachable";
}

const char* ToString(OsPlatform platform) {
    switch (platform) {
        case OsPlatform::Android: return "Android";
        case OsPlatform::IOS: return "iOS";
        case OsPlatform::Linux: return "Linux";
    }
    return "Linux";
}

}  // namespace sniper
