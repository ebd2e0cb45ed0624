#pragma once
// Day 7 of the daily-reward strip: a gun, 5 in the first week.

#include "frontend/RewardDay.h"

namespace sniper {

class Day7 : public RewardDay {
public:
    static void Reflect(ClassBuilder<Day7>& c) { c.Base<RewardDay>(); }

protected:
    Offer Offers() const override { return {nullptr, "", 5}; }
};

}  // namespace sniper
