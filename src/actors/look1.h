#pragma once
// Keeps its object turned toward the object named "player", found when it first runs.

#include "actors/look.h"

namespace sniper {

class look1 : public look {
public:
    void Start() override;

    static void Reflect(ClassBuilder<look1>& c) { c.Base<look>(); }
};

}  // namespace sniper
