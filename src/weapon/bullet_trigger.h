#pragma once
// A mission trigger volume: three characters talk from the start and turn and run the
// moment the decisive bullet flies through.

#include "weapon/TurnAndRunTrigger.h"

namespace sniper {

class bullet_trigger : public TurnAndRunTrigger {
public:
    /// All three talk.
    void Start() override;

    static void Reflect(ClassBuilder<bullet_trigger>& c) { c.Base<TurnAndRunTrigger>(); }
};

}  // namespace sniper
