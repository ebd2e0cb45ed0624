#pragma once
// Two targets who stop to hand a briefcase over.

#include "levels/TwoTargetsStop.h"

namespace sniper {

class Level3New_Z : public TwoTargetsStop {
public:
    static void Reflect(ClassBuilder<Level3New_Z>& c) { c.Base<TwoTargetsStop>(); }

protected:
    std::string Pose(int) const override { return "handingBriefcase"; }
};

}  // namespace sniper
