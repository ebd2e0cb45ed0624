#pragma once
// Like Hidebanner, but closing the panel shows nothing: it only marks the large banner as
// wanted again (as it was), so the next time the game regains focus brings it back.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Hidebanner2 : public Component {
public:
    bool wasBanner = false;  ///< the large banner was wanted when the panel opened

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(ClassBuilder<Hidebanner2>& c) { c.Field("wasBanner", &Hidebanner2::wasBanner); }
};

}  // namespace sniper
