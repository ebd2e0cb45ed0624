#pragma once
// Slides a camera toward the rifle's scope while the player zooms and back behind the gun
// otherwise, at most 1.5 units per second of game time.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "weapon/Gun.h"

namespace sniper {

class CameraZoominEffect : public Component {
public:
    static constexpr float kSpeed = 1.5f;  ///< units per game second

    Ref<GameObject> Scope_of_gun_point;  ///< where the camera sits while zooming
    Ref<GameObject> gun_back_position;   ///< where it sits otherwise
    Ref<Gun> gun;                        ///< the rifle under the same root (found at start)

    void Start() override;
    void Update() override;

    static void Reflect(ClassBuilder<CameraZoominEffect>& c) {
        using T = CameraZoominEffect;
        c.Field("Scope_of_gun_point", &T::Scope_of_gun_point)
            .Field("gun_back_position", &T::gun_back_position)
            .Field("gun", &T::gun);
    }
};

}  // namespace sniper
