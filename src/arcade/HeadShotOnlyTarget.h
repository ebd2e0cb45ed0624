#pragma once
// A target that only a head shot may bring down ("kill him with a headshot", the chip in
// his clothes that a body shot would destroy): the first hit that lands anywhere but on his
// head, a body shot or a blast, loses the mission. Head shots that leave him standing are
// allowed; he must still fall to one.

#include "arcade/MissionRule.h"
#include "actors/DamageManager.h"
#include "platform/object/Ref.h"

namespace sniper {


class HeadShotOnlyTarget : public MissionRule {
public:
    Ref<DamageManager> health;  ///< the target's health; found on the object or its parents when unset

    void Start() override;
    void Update() override;

    static void Reflect(ClassBuilder<HeadShotOnlyTarget>& c) {
        c.Base<MissionRule>().Field("health", &HeadShotOnlyTarget::health);
    }
};

}  // namespace sniper
