#pragma once
// The fail watch on a civilian of the zombie scene: the first frame the civilian's health
// is gone, the zombie game is lost with "civilian died".

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class FailDueToInnocentKilledZombie : public Component {
public:
    inline static const char* kReason = "civilian died";

    bool flag = false;  ///< watching: set when it first runs, cleared once it has failed

    void Start() override;
    void Update() override;

    static void Reflect(ClassBuilder<FailDueToInnocentKilledZombie>& c) {
        c.Field("flag", &FailDueToInnocentKilledZombie::flag);
    }
};

}  // namespace sniper
