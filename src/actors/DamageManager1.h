#pragma once
// An older health component that some scenes still carry: once health has run out, it
// plays the animated death.

#include "actors/OlderHealth.h"

namespace sniper {

class DamageManager1 : public OlderHealth {
public:
    bool flag = false;

    void Update() override;

    /// The animated death (animator bool "Death"); an index outside the corpse templates
    /// does nothing.
    void Dead(int suffix);

    static void Reflect(ClassBuilder<DamageManager1>& c) {
        c.Base<OlderHealth>().Field("flag", &DamageManager1::flag).Method("Dead", &DamageManager1::Dead);
    }

protected:
    void OutOfHealth(int suffix) override { Dead(suffix); }
};

}  // namespace sniper
