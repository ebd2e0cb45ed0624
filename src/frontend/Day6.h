#pragma once
// Day 6 of the daily-reward strip: KC.

#include "frontend/RewardDay.h"

namespace sniper {

class Day6 : public RewardDay {
public:
    static void Reflect(ClassBuilder<Day6>& c) { c.Base<RewardDay>(); }

protected:
    Offer Offers() const override { return {keys::kc_coins, " KC", -1}; }
};

}  // namespace sniper
