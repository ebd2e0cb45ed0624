#pragma once
// An escape route that comes alive when it is switched on: its runner breaks into a run
// along the route's points (the route's children, in order). A dead runner stays down. What
// stops him at the end of it is the scene's business (a stop trigger at the last point).

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class EscapeRun : public Component {
public:
    Ref<GameObject> runner;  ///< the actor who flees along this route

    void OnEnable() override;

    static void Reflect(ClassBuilder<EscapeRun>& c) { c.Field("runner", &EscapeRun::runner); }
};

}  // namespace sniper
