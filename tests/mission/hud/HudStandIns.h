#pragma once
// A stand-in for the mobile analytics wrapper, which the HUD reaches by name, used only
// while the game's own class is not part of the build. It records the events sent; once
// the real wrapper replaces it, the fixture reads what reached the analytics service.
#include <string>
#include <vector>

#include "platform/scene/Reflection.h"

#if !__has_include("analytics/MobileAnalyticsManager.h")
#define SNIPER_STANDIN_MOBILE_ANALYTICS 1
namespace sniper {
class MobileAnalyticsManager : public Component {
public:
    std::vector<std::string> sent;  ///< event names, in order
    void SendAnalytics(std::string name) { sent.push_back(std::move(name)); }
    static void Reflect(ClassBuilder<MobileAnalyticsManager>& c) {
        c.Method("SendAnalytics", &MobileAnalyticsManager::SendAnalytics);
    }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::MobileAnalyticsManager)
#endif
