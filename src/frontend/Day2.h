#pragma once
// Day 2 of the daily-reward strip: KC.

#include "frontend/RewardDay.h"

namespace sniper {

class Day2 : public RewardDay {
public:
    static void Reflect(ClassBuilder<Day2>& c) { c.Base<RewardDay>(); }

protected:
    Offer Offers() const override { return {keys::kc_coins, " KC", -1}; }
};

}  // namespace sniper
