#include "zombie/ZombieLinks.h"

#include <string>

#include "actors/ComponentByName.h"
#include "ads/_ads_manager.h"
#include "platform/analytics/EngineAnalytics.h"

namespace sniper::zombielinks {

void AskForRewardedVideo(int code) {
    if (_ads_manager* ads = _ads_manager::Instance()) ads->show_rewarded_video(code);
}

void ReportFailure() {
    // when zombie_analytics exists: its CallZombieAnalytics called through its header (it
    // reads the reason and the rockets fired from the zombie game itself).
    byname::Call(byname::FindAny("zombie_analytics"), "CallZombieAnalytics");
}

void ReportRevive() { EngineAnalytics::Send("revive", {{"revive", 1}}); }

}  // namespace sniper::zombielinks
