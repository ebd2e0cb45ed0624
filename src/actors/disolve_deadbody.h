#pragma once
// Clears a corpse away: after 4 seconds its blood goes and the body sinks into the ground
// at one unit per second; 3 seconds later it is destroyed.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class disolve_deadbody : public Component {
public:
    Ref<GameObject> blood;  ///< the corpse's blood, hidden when the sinking starts
    bool do_it = false;     ///< sinking

    void Start() override;
    void Update() override;
    void disolve();
    void disolve_end();

    static void Reflect(ClassBuilder<disolve_deadbody>& c) {
        c.Field("blood", &disolve_deadbody::blood)
            .Field("do_it", &disolve_deadbody::do_it)
            .Method("disolve", &disolve_deadbody::disolve)
            .Method("disolve_end", &disolve_deadbody::disolve_end);
    }
};

}  // namespace sniper
