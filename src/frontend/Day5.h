#pragma once
// Day 5 of the daily-reward strip: coins (BC).

#include "frontend/RewardDay.h"

namespace sniper {

class Day5 : public RewardDay {
public:
    static void Reflect(ClassBuilder<Day5>& c) { c.Base<RewardDay>(); }

protected:
    Offer Offers() const override { return {keys::bc_coins, " BC", -1}; }
};

}  // namespace sniper
