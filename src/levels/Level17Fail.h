#pragma once
// A watched volume: every target that walks into it loses the mission.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level17Fail : public Component {
public:
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<Level17Fail>&) {}
};

}  // namespace sniper
