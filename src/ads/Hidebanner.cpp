/*
 * Hides the large banner while a panel is open, with wasBanner carrying the decision from OnEnable
 * to OnDisable.
 */
#include "ads/Hidebanner.h"

#include "ads/AdsManager_Mediation.h"

SNIPER_COMPONENT(sniper::Hidebanner)

namespace sniper {

void Hidebanner::OnEnable() {
    AdsManager_Mediation* client = AdsManager_Mediation::Instance();
    // False without a client, which also guards the call below.
    wasBanner = client && client->isLargeBannerShow;
    if (wasBanner) client->HideLargeBanner(false);
}

void Hidebanner::OnDisable() {
    if (!wasBanner) return;
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance())
        client->ShowBanner(BannerType::LargeBannerType, AdPosition::TopRight);
}

}  // namespace sniper
