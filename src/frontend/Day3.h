#pragma once
// Day 3 of the daily-reward strip: a gun, 16 in the first week.

#include "frontend/RewardDay.h"

namespace sniper {

class Day3 : public RewardDay {
public:
    static void Reflect(ClassBuilder<Day3>& c) { c.Base<RewardDay>(); }

protected:
    Offer Offers() const override { return {nullptr, "", 16}; }
};

}  // namespace sniper
