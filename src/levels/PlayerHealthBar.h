#pragma once
// The player's health bar on the HUD in missions whose enemies shoot back: it fills with
// the health of the mission's return-fire script and shows only once that health has
// started to fall, so ordinary missions never show it. The blood overlay tells the same
// story in red; the bar gives the number a player can act on.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Image;

class PlayerHealthBar : public Component {
public:
    Ref<GameObject> bar;  ///< shown while the health is draining
    Ref<Image> fill;      ///< its fill amount is the health left, 0 to 1

    void Update() override;

    static void Reflect(ClassBuilder<PlayerHealthBar>& c);
};

}  // namespace sniper
