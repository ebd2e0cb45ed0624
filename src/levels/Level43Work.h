#pragma once
// The twin of the two-pairs fight, for a second mission: the same pairs, fire, drain and
// boss walks.

#include "levels/Level29Work.h"

namespace sniper {

class Level43Work : public Level29Work {
public:
    static void Reflect(ClassBuilder<Level43Work>& c) { c.Base<Level29Work>(); }
};

}  // namespace sniper
