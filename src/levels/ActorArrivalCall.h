#pragma once
// A trigger volume that tells a mission script an actor has arrived: when a hit collider
// ("floor") of `who` enters it, the bound calls run, once. Templates use it where a script
// waits for someone to reach a place (a target at his car door, two men at their table).

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class ActorArrivalCall : public Component {
public:
    Ref<GameObject> who;                 ///< the actor awaited; any "floor" collider when unset
    std::vector<MethodBinding> onArrive; ///< run when he arrives
    bool arrived = false;

    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<ActorArrivalCall>& c) {
        c.Field("who", &ActorArrivalCall::who)
            .Field("onArrive", &ActorArrivalCall::onArrive)
            .Field("arrived", &ActorArrivalCall::arrived);
    }
};

}  // namespace sniper
