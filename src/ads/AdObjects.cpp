/*
 * Builds whichever run-long ad objects do not exist yet. The facade, its background and the client
 * share one object tree, because the client looks for the background among its own children.
 */
#include "ads/AdObjects.h"

#include "ads/AdsManager_Mediation.h"
#include "ads/BannerHolder.h"
#include "ads/_ads_manager.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace sniper::adobjects {

void CreateRunLongAdObjects() {
    if (!_ads_manager::Instance()) {
        GameObject* ads = CreateGameObject("AdsManager");
        // The loading background exists (hidden) before the client looks for it.
        GameObject* background = CreateGameObject("loadingAdBG", ads->transform());
        background->SetActive(false);
        background->AddComponent<Canvas>()->sortingOrder = 100;
        background->AddComponent<Image>()->color = Color{0, 0, 0, 0.85f};
        ads->AddComponent<_ads_manager>();
        // A client that already exists elsewhere is kept, and none is added here.
        if (!AdsManager_Mediation::Instance()) ads->AddComponent<AdsManager_Mediation>()->isBannerBGEnable = true;
    }
    // Tested apart from the facade, so the plate is built even when the facade was already there.
    if (!BannerHolder::Instance) CreateGameObject("BannerHolder")->AddComponent<BannerHolder>();
}

}  // namespace sniper::adobjects
