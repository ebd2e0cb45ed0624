#pragma once
// The assassins break into a run once at most 7 targets are left.

#include "levels/AssassinsRun.h"

namespace sniper {

class Level41Work : public AssassinsRun {
public:
    static constexpr int kRunAtMost = 7;

    static void Reflect(ClassBuilder<Level41Work>& c) { c.Base<AssassinsRun>(); }

protected:
    int RunThreshold() const override { return kRunAtMost; }
};

}  // namespace sniper
