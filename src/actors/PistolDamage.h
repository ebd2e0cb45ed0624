#pragma once
// The trigger of an enemy's pistol shot. It is spent on the first person it reaches: an
// enemy stops it harmlessly; a civilian is hurt and runs, raising the alarm.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class PistolDamage : public Component {
public:
    float damage = 0.0f;       ///< kept with the shot's data
    float DamageCivil = 0.0f;  ///< health a civilian loses

    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<PistolDamage>& c) {
        c.Field("damage", &PistolDamage::damage).Field("DamageCivil", &PistolDamage::DamageCivil);
    }

private:
    void Spend();
};

}  // namespace sniper
