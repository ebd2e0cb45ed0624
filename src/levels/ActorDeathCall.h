#pragma once
// Tells a mission script that an actor has gone down: the first frame the health of the
// actor it sits on has run out, the bound calls run, once. Templates use it where a script
// reacts to a death (the planners of a public attack growing nervous when one of them falls).

#include <vector>

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class ActorDeathCall : public Component {
public:
    std::vector<MethodBinding> onDeath;  ///< run when the actor's health runs out
    bool called = false;

    void Update() override;

    static void Reflect(ClassBuilder<ActorDeathCall>& c) {
        c.Field("onDeath", &ActorDeathCall::onDeath).Field("called", &ActorDeathCall::called);
    }
};

}  // namespace sniper
