#pragma once
// The gun holder on the player rig. It finds the gun below it, puts the chosen gun's model
// into the gun's container, gives the gun the player's camera, forwards fire, reload,
// offset and hold-breath requests, and in zombie mode switches between rifle and mortar.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "weapon/Gun.h"

namespace sniper {

class GunHanddle : public Component {
public:
    static constexpr int kMortarCode = 28;  ///< weapon code of the mortar in zombie mode
    static constexpr float kDefaultView = 40.0f;  ///< the gun's field of view when not zoomed

    static inline Ref<GunHanddle> instance;  ///< the well-known instance, published when it wakes

    Ref<Gun> CurrentGun;              ///< the gun in hand
    std::vector<TemplateRef> bullets; ///< bullet-follow camera templates by stored "bullet" index
    int change_w = 0;                 ///< zombie mode: 28 the mortar, else the stored "gun" index

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Shoot();
    void Reload();
    void OffsetAdjust(float x, float y);
    /// Sets the look controller's hold-breath target.
    void HoldBreath(int v);
    /// Zombie mode: rifle to mortar and back; only while the gun in hand is ready.
    void switch_weapon_zombie();

    static void Reflect(ClassBuilder<GunHanddle>& c) {
        c.Field("CurrentGun", &GunHanddle::CurrentGun)
            .Field("bullets", &GunHanddle::bullets)
            .Field("change_w", &GunHanddle::change_w)
            .Method("Shoot", &GunHanddle::Shoot)
            .Method("Reload", &GunHanddle::Reload)
            .Method("HoldBreath", &GunHanddle::HoldBreath)
            .Method("switch_weapon_zombie", &GunHanddle::switch_weapon_zombie);
    }
};

}  // namespace sniper
