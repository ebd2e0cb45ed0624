#pragma once
// A trigger volume that alerts one enemy when the decisive bullet flies past him.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class bullet_hit_alert : public Component {
public:
    Ref<GameObject> enemy;  ///< the guard (an `Enemy`) to alert

    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<bullet_hit_alert>& c) { c.Field("enemy", &bullet_hit_alert::enemy); }
};

}  // namespace sniper
