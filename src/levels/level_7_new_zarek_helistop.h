#pragma once
// The end of the plank by the helicopter: whoever walks in stops there and stands idle.

#include "levels/TargetStopCube.h"

namespace sniper {

class level_7_new_zarek_helistop : public TargetStopCube {
public:
    static void Reflect(ClassBuilder<level_7_new_zarek_helistop>& c) { c.Base<TargetStopCube>(); }

protected:
    void Reached(GameObject* actor) override;
};

}  // namespace sniper
