#pragma once
// The assassins break into a run once at most 4 targets are left.

#include "levels/AssassinsRun.h"

namespace sniper {

class Level30Work : public AssassinsRun {
public:
    static constexpr int kRunAtMost = 4;

    static void Reflect(ClassBuilder<Level30Work>& c) { c.Base<AssassinsRun>(); }

protected:
    int RunThreshold() const override { return kRunAtMost; }
};

}  // namespace sniper
