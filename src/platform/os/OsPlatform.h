#pragma once
// The platform the application reports itself running on; the game picks store links by it.

namespace sniper {

enum class OsPlatform {
    Android,
    IOS,
    Linux,
};

/// "Android", "iOS", "Linux".
const char* ToString(OsPlatform platform);

}  // namespace sniper
