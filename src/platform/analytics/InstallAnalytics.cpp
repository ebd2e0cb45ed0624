/*
 * Builds both services; the engine service must read the path before the mobile options take it by
 * move.
 */
#include "platform/analytics/InstallAnalytics.h"

#include <memory>

namespace sniper {

void InstallAnalytics(Engine& engine, std::filesystem::path dataDir) {
    engine.AddService(std::make_unique<EngineAnalytics>(dataDir));
    MobileAnalyticsOptions mobile;
    mobile.dataDir = std::move(dataDir);
    engine.AddService(std::make_unique<MobileAnalytics>(std::move(mobile)));
}

}  // namespace sniper
