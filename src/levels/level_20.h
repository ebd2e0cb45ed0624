#pragma once
// The biker's street: the siren sounds from the start; when the fight is over the siren
// stops, everyone runs and, half a second later, the parked bike falls over.

#include "levels/SirenScript.h"
#include "platform/physics/Rigidbody.h"

namespace sniper {

class level_20 : public SirenScript {
public:
    static constexpr float kBikeFallDelay = 0.5f;
    static inline Ref<level_20> instance;  ///< published when it wakes

    Ref<Rigidbody> bikeRigid;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance.get() == this) instance.reset();
    }
    void BikeFall();

    static void Reflect(ClassBuilder<level_20>& c) {
        c.Base<SirenScript>().Field("bikeRigid", &level_20::bikeRigid).Method("BikeFall", &level_20::BikeFall);
    }

protected:
    void OnFightOver() override;
};

}  // namespace sniper
