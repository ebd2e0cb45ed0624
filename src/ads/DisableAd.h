#pragma once
// On a panel that must stay free of banners: opening it hides every banner, closing it
// puts the small banner back at the top.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class DisableAd : public Component {
public:
    Ref<GameObject> obj;  ///< designer reference; no behaviour depends on it

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(ClassBuilder<DisableAd>& c) { c.Field("obj", &DisableAd::obj); }
};

}  // namespace sniper
