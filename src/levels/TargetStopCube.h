#pragma once
// A trigger volume that calls its mission's script when something of the right kind (by
// tag) enters it: the stop cubes of the street missions.

#include <string_view>

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class TargetStopCube : public Component {
public:
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<TargetStopCube>&) {}

protected:
    virtual std::string_view Tag() const { return "floor"; }
    /// `actor` is the actor the entering collider belongs to.
    virtual void Reached(GameObject* actor) {}
};

}  // namespace sniper
