/*
 * Finds or creates the analytics wrapper and, with a network, asks it to start at once.
 */
#include "app/AnalyticsStartUp.h"

#include "analytics/MobileAnalyticsManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/os/OperatingSystem.h"

namespace sniper::app {

MobileAnalyticsManager& StartMobileAnalyticsAsAfterSplash() {
    MobileAnalyticsManager* wrapper = MobileAnalyticsManager::Instance();
    if (!wrapper) wrapper = CreateGameObject("MobileAnalyticsManager")->AddComponent<MobileAnalyticsManager>();
    const OperatingSystem* os = OperatingSystem::Get();
    // This skips the starting delay; Initilize ignores the wrapper's own later call while the
    // check is out or has succeeded.
    if (os && os->InternetReachability() != NetworkReachability::NotReachable) wrapper->Initilize();
    return *wrapper;
}

}  // namespace sniper::app
