#pragma once
// The escape watch on an actor: when the actor reaches a "Fail Cube" (where he is out of
// reach), the mission is lost. Only the first such contact of the mission counts, whoever
// makes it: that contact takes the mission-wide latch on the ad facade (reset by the HUD at
// each mission start), even when this watch is switched off (an actor who died on the way
// and fell into the cube), and then fails nothing.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class LevelFailOnCubeTouch : public Component {
public:
    static constexpr const char* kFailCube = "Fail Cube";

    void OnTriggerEnter(Collider* other) override;
    bool HearsContactsWhenDisabled() const override { return true; }

    static void Reflect(ClassBuilder<LevelFailOnCubeTouch>&) {}
};

}  // namespace sniper
