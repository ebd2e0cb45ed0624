/*
 * Ties banner visibility to a panel's enabled state, looking up the ad client on each change and
 * doing nothing when there is none.
 */
#include "ads/DisableAd.h"

#include "ads/AdsManager_Mediation.h"

SNIPER_COMPONENT(sniper::DisableAd)

namespace sniper {

void DisableAd::OnEnable() {
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance()) client->HideBanners(false);
}

void DisableAd::OnDisable() {
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance())
        client->ShowBanner(BannerType::SmallBannerType, AdPosition::Top);
}

}  // namespace sniper
