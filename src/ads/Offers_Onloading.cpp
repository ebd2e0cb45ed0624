/*
 * Refreshes a loading screen on each enable from a random sprite and the ad facade's flag.
 */
#include "ads/Offers_Onloading.h"

#include "ads/_ads_manager.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"

SNIPER_COMPONENT(sniper::Offers_Onloading)

namespace sniper {

void Offers_Onloading::OnEnable() {
    // With an empty list the picture stays as it is, since there is no index to draw.
    if (offerImage && !offersSprites.empty())
        offerImage->SetSprite(offersSprites[static_cast<std::size_t>(Random::Range(0, static_cast<int>(offersSprites.size())))]);
    const _ads_manager* ads = _ads_manager::Instance();
    if (loadingAdTxt) loadingAdTxt->SetActive(ads && ads->isRecessionShown);
}

}  // namespace sniper
