#pragma once
// The foot of the rope: the sliding target steps onto the plank here.

#include "levels/TargetStopCube.h"

namespace sniper {

class level_7_new_zarek_stopcube : public TargetStopCube {
public:
    static void Reflect(ClassBuilder<level_7_new_zarek_stopcube>& c) { c.Base<TargetStopCube>(); }

protected:
    void Reached(GameObject*) override;
};

}  // namespace sniper
