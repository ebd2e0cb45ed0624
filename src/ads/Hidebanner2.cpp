/*
 * Saves the client's large-banner flag when a panel opens and writes it back on closing.
 */
#include "ads/Hidebanner2.h"

#include "ads/AdsManager_Mediation.h"

SNIPER_COMPONENT(sniper::Hidebanner2)

namespace sniper {

void Hidebanner2::OnEnable() {
    AdsManager_Mediation* client = AdsManager_Mediation::Instance();
    wasBanner = client && client->isLargeBannerShow;
    if (wasBanner) client->HideLargeBanner(false);
}

void Hidebanner2::OnDisable() {
    // The saved value overwrites the flag either way, false included.
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance()) client->isLargeBannerShow = wasBanner;
}

}  // namespace sniper
