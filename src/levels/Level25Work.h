#pragma once
// The double agent and his bodyguard: when exactly one target is left, everyone runs and
// the civilians panic.

#include "levels/TargetsLeftWatch.h"

namespace sniper {

class Level25Work : public TargetsLeftWatch {
public:
    static void Reflect(ClassBuilder<Level25Work>& c) { c.Base<TargetsLeftWatch>(); }

protected:
    bool Matches(int left) const override { return left == 1; }
    void React() override;
};

}  // namespace sniper
