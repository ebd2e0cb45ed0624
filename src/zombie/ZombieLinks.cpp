#include "zombie/ZombieLinks.h"

#include <string>

#include "ads/_ads_manager.h"
#include "analytics/zombie_analytics.h"
#include "platform/analytics/EngineAnalytics.h"

namespace sniper::zombielinks {

void AskForRewardedVideo(int code) {
    if (_ads_manager* ads = _ads_manager::Instance()) ads->show_rewarded_video(code);
}

void ReportFailure() {
    // The collector reads the reason and the rockets fired from the zombie game itself.
    if (zombie_analytics* analytics = zombie_analytics::instance.get()) analytics->CallZombieAnalytics();
}

void ReportRevive() { EngineAnalytics::Send("revive", {{"revive", 1}}); }

}  // namespace sniper::zombielinks
