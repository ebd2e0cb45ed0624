#include "app/AnalyticsStartUp.h"

#include <thread>

#include "analytics/MobileAnalyticsManager.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/os/OperatingSystem.h"

namespace sniper::app {

MobileAnalyticsManager& StartMobileAnalyticsAsAfterSplash(Engine& engine) {
    MobileAnalyticsManager* wrapper = MobileAnalyticsManager::Instance();
    if (!wrapper) wrapper = CreateGameObject("MobileAnalyticsManager")->AddComponent<MobileAnalyticsManager>();
    const OperatingSystem* os = OperatingSystem::Get();
    if (os && os->InternetReachability() != NetworkReachability::NotReachable) {
        wrapper->Initilize();
        WaitForAnalyticsCheck(engine, *wrapper);
    }
    return *wrapper;
}

void WaitForAnalyticsCheck(Engine& engine, const MobileAnalyticsManager& wrapper, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (wrapper.IsInitializing() && std::chrono::steady_clock::now() < until) {
        engine.dispatcher().RunPending();
        if (wrapper.IsInitializing()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace sniper::app
