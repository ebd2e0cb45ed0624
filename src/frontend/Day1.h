#pragma once
// Day 1 of the daily-reward strip: coupons.

#include "frontend/RewardDay.h"

namespace sniper {

class Day1 : public RewardDay {
public:
    static void Reflect(ClassBuilder<Day1>& c) { c.Base<RewardDay>(); }

protected:
    Offer Offers() const override { return {keys::coupon, " COUPONS", -1}; }
};

}  // namespace sniper
