#pragma once
// Where the three gunmen stop to shoot: the first target in stops them all.

#include "levels/TargetStopCube.h"

namespace sniper {

class Level5New_Z_stop_cube : public TargetStopCube {
public:
    static void Reflect(ClassBuilder<Level5New_Z_stop_cube>& c) { c.Base<TargetStopCube>(); }

protected:
    void Reached(GameObject*) override;
};

}  // namespace sniper
