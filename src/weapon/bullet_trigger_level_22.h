#pragma once
// The trigger volume of campaign mission 22: only the second character talks from the start;
// all three turn and run the moment the decisive bullet flies through.

#include "weapon/TurnAndRunTrigger.h"

namespace sniper {

class bullet_trigger_level_22 : public TurnAndRunTrigger {
public:
    /// Only the second one talks.
    void Start() override;

    static void Reflect(ClassBuilder<bullet_trigger_level_22>& c) { c.Base<TurnAndRunTrigger>(); }
};

}  // namespace sniper
