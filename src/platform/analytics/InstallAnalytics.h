#pragma once
// Adds both analytics services to an engine: the engine vendor's (EngineAnalytics) and the
// mobile SDK (MobileAnalytics, with a dependency check that finds it Available). Their
// journals go under <dataDir>/analytics/; an empty `dataDir` keeps none.

#include <filesystem>

#include "platform/analytics/EngineAnalytics.h"
#include "platform/analytics/MobileAnalytics.h"

namespace sniper {

void InstallAnalytics(Engine& engine, std::filesystem::path dataDir);

}  // namespace sniper
