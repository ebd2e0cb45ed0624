#pragma once
// An older health component that some scenes still carry: once health has run out, it
// swaps the actor for a corpse posed like the body.

#include "actors/OlderHealth.h"

namespace sniper {

class damage_manager_2 : public OlderHealth {
public:
    void Update() override;

    /// Swaps the actor for corpse template `suffix`, posed like the body; an index outside
    /// the templates does nothing.
    void Dead(int suffix);

    static void Reflect(ClassBuilder<damage_manager_2>& c) {
        c.Base<OlderHealth>().Method("Dead", &damage_manager_2::Dead);
    }

protected:
    void OutOfHealth(int suffix) override { Dead(suffix); }
};

}  // namespace sniper
