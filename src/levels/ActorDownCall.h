#pragma once
// Tells a mission script that one of a group of actors has gone down: every time one of
// `who` falls (his health runs out), the bound calls run, once for that actor. Templates
// use it where a script reacts to a killing (the gunmen turning on the player when one of
// them is shot).

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class ActorDownCall : public Component {
public:
    std::vector<Ref<GameObject>> who;     ///< the actors watched
    std::vector<MethodBinding> onDown;    ///< run each time one of them falls

    void Update() override;

    static void Reflect(ClassBuilder<ActorDownCall>& c) {
        c.Field("who", &ActorDownCall::who).Field("onDown", &ActorDownCall::onDown);
    }

private:
    std::vector<bool> down_;  // per entry of `who`: already reported
};

}  // namespace sniper
