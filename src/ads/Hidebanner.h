#pragma once
// On a panel that the large banner would cover: opening it hides the large banner if it
// was wanted; closing it shows the large banner again, at the top right.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Hidebanner : public Component {
public:
    bool wasBanner = false;  ///< the large banner was wanted when the panel opened

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(ClassBuilder<Hidebanner>& c) { c.Field("wasBanner", &Hidebanner::wasBanner); }
};

}  // namespace sniper
