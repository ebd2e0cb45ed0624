#pragma once
// One entry of the menu's gun list. Its place among its siblings is the gun's index in
// every stored key ("gun" + N, "upgrade_value" + N), so moving the entry moves its keys.

#include "arsenal/GunProperties.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class GunData : public Component {
public:
    GunPropertiesRef gunProperties;
    Ref<GameObject> highLight;  ///< shown while this entry is the current one

    /// The entry's place among its siblings (0-based).
    int gunIndex() const;
    /// The gun's upgrade level, stored "upgrade_value" + gunIndex(); when the key is absent
    /// it is first written as gunTier * 3.
    int upgradeIndex() const;

    /// Hides `highLight`.
    void OnDisable() override;

    static void Reflect(ClassBuilder<GunData>& c) {
        c.Field("gunProperties", &GunData::gunProperties).Field("highLight", &GunData::highLight);
    }
};

}  // namespace sniper
