#include "app/Services.h"

#include "platform/adsdk/AdNetwork.h"
#include "platform/analytics/InstallAnalytics.h"
#include "platform/animation/AnimationService.h"
#include "platform/audio/AudioService.h"
#include "platform/camera/CameraService.h"
#include "platform/engine/Engine.h"
#include "platform/http/HttpService.h"
#include "platform/navigation/NavTileCache.h"
#include "platform/navigation/NavigationService.h"
#include "platform/os/OperatingSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/ParsedContentCache.h"
#include "platform/ui/UIService.h"

namespace sniper::app {

std::filesystem::path DefaultBakedDir() { return SNIPER_BAKED_DIR; }

namespace {

std::filesystem::path BakedPart(const ServiceOptions& options, const char* part) {
    const std::filesystem::path baked = options.bakedDir.value_or(DefaultBakedDir());
    return baked.empty() ? baked : baked / part;
}

std::filesystem::path NavCacheDir(const ServiceOptions& options) {
    return options.dataDir.empty() ? std::filesystem::path() : options.dataDir / "navmesh-cache";
}

}  // namespace

// Under the data directory's caches, read-only, what the content was shipped with.
void UseContentCaches(const ServiceOptions& options) {
    ParsedContentCache::UseDirectory(options.dataDir.empty() ? std::filesystem::path() : options.dataDir / "content-cache");
    ParsedContentCache::UseShipped(BakedPart(options, "content"));
    NavTileCache::UseDirectory(NavCacheDir(options));
    NavTileCache::UseShipped(BakedPart(options, "navmesh"));
}

void InstallPlatformServices(Engine& engine, const ServiceOptions& options) {
    // Frame order within steps 2, 5 and 7 follows this order: physics before navigation
    // before animation; UI last so that it sees the frame's final activity.
    // Content trees and navigation tiles are kept in the data directory between runs.
    UseContentCaches(options);
    InstallPhysics(engine);
    InstallNavigation(engine, NavCacheDir(options), BakedPart(options, "navmesh"));
    InstallAnimation(engine);
    InstallAudio(engine);
    InstallCamera(engine);
    InstallAnalytics(engine, options.dataDir);
    OsOptions os;
    os.simulatedMemoryMb = options.memoryMb;
    os.simulatedFreeMemoryMb = options.freeMemoryMb;
    os.reachability = options.offline ? NetworkReachability::NotReachable : NetworkReachability::ViaLocalArea;
    os.headless = options.headless;
    InstallOperatingSystem(engine, os);
    InstallAdNetwork(engine, options.ads);
    InstallHttp(engine, HttpOptions{options.httpPaceSeconds});
    InstallUI(engine);
}

}  // namespace sniper::app
