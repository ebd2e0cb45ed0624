#pragma once
// The device tier: the game sorts the phone into one of three tiers by its total memory,
// once at launch, and scales its presentation to it (quality level, typewriter texts,
// reflections, camera angles, optional scene objects). The current tier is held in
// `_ads_manager::deviceCalliber`.

#include "platform/scene/Reflection.h"

namespace sniper {

enum class DeviceCalliber { lowDevice = 0, midDevice = 1, highDevice = 2 };

}  // namespace sniper
SNIPER_ENUM(sniper::DeviceCalliber, "lowDevice", "midDevice", "highDevice")
namespace sniper {

/// Phones below this much total memory (MB) are low tier.
inline constexpr int kMidDeviceMemoryMb = 3000;
/// Phones with at least this much total memory (MB) are high tier.
inline constexpr int kHighDeviceMemoryMb = 4608;

/// The tier of a device with `totalMemoryMb` of memory; an unknown size (negative) is low.
DeviceCalliber DeviceCalliberForMemory(int totalMemoryMb);

/// The rendering quality level (0 "Low" to 2 "High") the game uses on a tier.
int QualityLevelFor(DeviceCalliber tier);

}  // namespace sniper
