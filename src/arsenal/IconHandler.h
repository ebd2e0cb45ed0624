#pragma once
// The feature hint panel beside the gun: which features (zoom, magazine, range, damage)
// the player's gun is worth upgrading next, by the campaign progress ("level_complete").
// Every frame each icon is either placed at one of four positions and shown with the
// markers the progress calls for (its second and third children), or hidden. A marker once
// shown stays shown unless a row hides it. Only guns 0 and 1 have hints.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Transform;

class IconHandler : public Component {
public:
    Ref<GameObject> ZoomIcon, MagazineIcon, RangeIcon, DamageIcon;
    Ref<GameObject> Pos1, Pos2, Pos3, Pos4;  ///< where icons stand

    void Update() override;

    static void Reflect(ClassBuilder<IconHandler>& c) {
        c.Field("ZoomIcon", &IconHandler::ZoomIcon)
            .Field("MagazineIcon", &IconHandler::MagazineIcon)
            .Field("RangeIcon", &IconHandler::RangeIcon)
            .Field("DamageIcon", &IconHandler::DamageIcon)
            .Field("Pos1", &IconHandler::Pos1)
            .Field("Pos2", &IconHandler::Pos2)
            .Field("Pos3", &IconHandler::Pos3)
            .Field("Pos4", &IconHandler::Pos4);
    }

private:
    void FirstGunHints(int progress);
    void SecondGunHints();
};

}  // namespace sniper
