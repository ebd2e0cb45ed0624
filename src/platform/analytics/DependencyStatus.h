#pragma once
// What the mobile analytics SDK's dependency check found: whether the SDK can run here.

namespace sniper {

enum class DependencyStatus {
    Available,                  ///< ready; the SDK initialises
    UnavailableDisabled,        ///< a required service is switched off on the device
    UnavailableInvalid,         ///< a required service is broken
    UnavailableMissing,         ///< a required service is not installed
    UnavailablePermission,      ///< the app may not use a required service
    UnavailableUpdateRequired,  ///< a required service is too old
    UnavailableUpdating,        ///< a required service is being updated
    UnavailableOther,           ///< anything else (also: no check has finished yet)
};

/// "Available", "UnavailableMissing", ...
const char* ToString(DependencyStatus status);

}  // namespace sniper
