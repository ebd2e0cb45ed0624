#pragma once
// Installs every platform service into an engine, configured from the program's options.
#include <filesystem>

#include "platform/adsdk/AdNetworkSettings.h"

namespace sniper {
class Engine;
}

namespace sniper::app {

struct ServiceOptions {
    std::filesystem::path dataDir;  ///< analytics logs; empty: none written
    int memoryMb = 0;               ///< simulated total memory; 0: the machine's
    bool offline = false;           ///< network reported unreachable
    bool headless = true;           ///< addresses opened are only reported
    AdNetworkSettings ads;          ///< how the simulated ad network behaves
};

void InstallPlatformServices(Engine& engine, const ServiceOptions& options);

}  // namespace sniper::app
