#pragma once
// Scene data left on the gun selection: a second gun and its buy button. Nothing reads them.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Gun2SelectionHandler : public Component {
public:
    Ref<GameObject> Gun2, BuyButton;

    static void Reflect(ClassBuilder<Gun2SelectionHandler>& c) {
        c.Field("Gun2", &Gun2SelectionHandler::Gun2).Field("BuyButton", &Gun2SelectionHandler::BuyButton);
    }
};

}  // namespace sniper
