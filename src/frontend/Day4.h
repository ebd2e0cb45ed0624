#pragma once
// Day 4 of the daily-reward strip: coins (BC).

#include "frontend/RewardDay.h"

namespace sniper {

class Day4 : public RewardDay {
public:
    static void Reflect(ClassBuilder<Day4>& c) { c.Base<RewardDay>(); }

protected:
    Offer Offers() const override { return {keys::bc_coins, " BC", -1}; }
};

}  // namespace sniper
