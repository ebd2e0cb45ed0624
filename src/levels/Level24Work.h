#pragma once
// Four gangsters in the street: when exactly three are left, everyone runs.

#include "levels/TargetsLeftWatch.h"

namespace sniper {

class Level24Work : public TargetsLeftWatch {
public:
    static constexpr int kRunAt = 3;

    static void Reflect(ClassBuilder<Level24Work>& c) { c.Base<TargetsLeftWatch>(); }

protected:
    bool Matches(int left) const override { return left == kRunAt; }
    void React() override;
};

}  // namespace sniper
