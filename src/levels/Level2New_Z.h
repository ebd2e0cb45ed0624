#pragma once
// Two targets who stop and talk, each in his own pose.

#include "levels/TwoTargetsStop.h"

namespace sniper {

class Level2New_Z : public TwoTargetsStop {
public:
    static void Reflect(ClassBuilder<Level2New_Z>& c) { c.Base<TwoTargetsStop>(); }

protected:
    std::string Pose(int which) const override { return which == 1 ? "talking1" : "talking2"; }
};

}  // namespace sniper
