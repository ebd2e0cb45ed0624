#pragma once
// How the operating-system service presents the device: set by the app from its command
// line and configuration (the runner's --memory-mb and --offline land here).

#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/NetworkReachability.h"
#include "platform/os/OsPlatform.h"

namespace sniper {

struct OsOptions {
    int simulatedMemoryMb = 0;                          ///< > 0: total memory reported, MB; 0: the machine's
    std::filesystem::path meminfoPath = "/proc/meminfo";///< where available memory is read
    int simulatedFreeMemoryMb = 0;                      ///< > 0: available memory reported, MB; 0: read meminfoPath
    NetworkReachability reachability = NetworkReachability::ViaLocalArea;
    std::string productName = "Vantaro";                ///< the application's product name
    std::string identifier = "com.example.sniper";      ///< the application's package id
    OsPlatform platform = OsPlatform::Android;          ///< the platform reported to the game
    bool headless = true;                               ///< addresses are reported, never opened
    std::vector<std::string> launcher = {"xdg-open"};   ///< program (searched in PATH) and leading
                                                        ///< arguments; the address is one more argument
};

}  // namespace sniper
