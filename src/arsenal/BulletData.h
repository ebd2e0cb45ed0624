#pragma once
// One entry of the menu's bullet list; its place among its siblings is the bullet's index
// in the stored keys ("bullet" + N).

#include "arsenal/BulletProperties.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class BulletData : public Component {
public:
    BulletPropertiesRef bulletProperties;
    Ref<GameObject> highLight;  ///< shown while this entry is the current one

    /// The entry's place among its siblings (0-based).
    int bulletIndex() const;

    /// Hides `highLight`.
    void OnDisable() override;

    static void Reflect(ClassBuilder<BulletData>& c) {
        c.Field("bulletProperties", &BulletData::bulletProperties).Field("highLight", &BulletData::highLight);
    }
};

}  // namespace sniper
