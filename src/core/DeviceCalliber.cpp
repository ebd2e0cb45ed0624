/*
 * Turns total memory into a tier and a tier into a quality level, with no state kept.
 */
#include "core/DeviceCalliber.h"

namespace sniper {

// Each bound belongs to the tier above it: 2999 is low, 3000 and 4607 are mid, 4608 is high.
DeviceCalliber DeviceCalliberForMemory(int totalMemoryMb) {
    if (totalMemoryMb < kMidDeviceMemoryMb) return DeviceCalliber::lowDevice;
    if (totalMemoryMb < kHighDeviceMemoryMb) return DeviceCalliber::midDevice;
    return DeviceCalliber::highDevice;
}

int QualityLevelFor(DeviceCalliber tier) {
    switch (tier) {
        case DeviceCalliber::highDevice: return 2;
        case DeviceCalliber::midDevice: return 1;
        case DeviceCalliber::lowDevice: break;
    }
    return 0;
}

}  // namespace sniper
