#pragma once
// A fail object that starts switched off: each time it is switched on (the alarm of a
// mission switching its "Fail Cubes" on), every actor halts and the mission is lost, unless
// the gun has already failed it.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class LevelFailOnCubeTouch_enabled : public Component {
public:
    void OnEnable() override;

    static void Reflect(ClassBuilder<LevelFailOnCubeTouch_enabled>&) {}
};

}  // namespace sniper
