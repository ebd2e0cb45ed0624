#pragma once
// On the menu's loading screen: each time it opens it shows one of the offer pictures,
// drawn at random, and the "loading ad" line exactly when an interstitial has been shown
// by the ad client in this run.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRef.h"

namespace sniper {

class Offers_Onloading : public Component {
public:
    Ref<Image> offerImage;
    std::vector<SpriteRef> offersSprites;
    Ref<GameObject> text_heading;  ///< designer reference; no behaviour depends on it
    Ref<GameObject> loadingAdTxt;

    void OnEnable() override;

    static void Reflect(ClassBuilder<Offers_Onloading>& c) {
        c.Field("offerImage", &Offers_Onloading::offerImage)
            .Field("offersSprites", &Offers_Onloading::offersSprites)
            .Field("text_heading", &Offers_Onloading::text_heading)
            .Field("loadingAdTxt", &Offers_Onloading::loadingAdTxt);
    }
};

}  // namespace sniper
