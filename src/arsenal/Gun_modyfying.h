#pragma once
// Dresses the two display guns with their attachments (scopes, muzzles, magazines): when
// it first runs every attachment is hidden and the one stored for each slot is shown
// ("gun_1_scope", "gun_1_muzzle", "gun_1_magazine", "gun_2_scope", ...; 0 when absent).

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Gun_modyfying : public Component {
public:
    static constexpr int kScopes = 4;         ///< scopes 0 to 3 per gun
    static constexpr int kMuzzles = 2;        ///< muzzles 0 and 1
    static constexpr int kMagazines = 2;      ///< magazines 0 and 1

    std::vector<Ref<GameObject>> gun_1_Scope, gun_1_Muzzle, gun_1_Magazine;
    std::vector<Ref<GameObject>> gun_2_Scope, gun_2_Muzzle, gun_2_Magazine;

    void Start() override;

    static void Reflect(ClassBuilder<Gun_modyfying>& c) {
        c.Field("gun_1_Scope", &Gun_modyfying::gun_1_Scope)
            .Field("gun_1_Muzzle", &Gun_modyfying::gun_1_Muzzle)
            .Field("gun_1_Magazine", &Gun_modyfying::gun_1_Magazine)
            .Field("gun_2_Scope", &Gun_modyfying::gun_2_Scope)
            .Field("gun_2_Muzzle", &Gun_modyfying::gun_2_Muzzle)
            .Field("gun_2_Magazine", &Gun_modyfying::gun_2_Magazine);
    }
};

}  // namespace sniper
