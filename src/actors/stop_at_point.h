#pragma once
// Stops a walking actor at a marked spot: when the object named "stop_here" enters the
// actor's trigger volume, its navigation agent is switched off and it goes idle.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class stop_at_point : public Component {
public:
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<stop_at_point>&) {}
};

}  // namespace sniper
