#pragma once
// An older health component that some scenes still carry: once health has run out, it
// leaves its first corpse template at the actor.

#include "actors/OlderHealth.h"

namespace sniper {

class damage_manager_1 : public OlderHealth {
public:
    void Update() override;

    static void Reflect(ClassBuilder<damage_manager_1>& c) { c.Base<OlderHealth>(); }

protected:
    /// `suffix` is not used: the first corpse template is always the one made.
    void OutOfHealth(int) override { MakeCorpse(); }

private:
    /// Leaves the first corpse template at the actor, once per death.
    void MakeCorpse();
    bool corpseMade_ = false;
};

}  // namespace sniper
