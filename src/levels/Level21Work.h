#pragma once
// Three planners of a public attack: each time one of them is shot (the template calls
// `DoAnimation` on a death), the other two grow nervous and the two bystanders run off
// along their path.

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level21Work : public Component {
public:
    Ref<GameObject> Fat, Black, Blue, Ch1, Ch2, PathFor1Ch;

    void DoAnimation();

    static void Reflect(ClassBuilder<Level21Work>& c) {
        c.Field("Fat", &Level21Work::Fat)
            .Field("Black", &Level21Work::Black)
            .Field("Blue", &Level21Work::Blue)
            .Field("Ch1", &Level21Work::Ch1)
            .Field("Ch2", &Level21Work::Ch2)
            .Field("PathFor1Ch", &Level21Work::PathFor1Ch)
            .Method("DoAnimation", &Level21Work::DoAnimation);
    }

private:
    void OthersReact(const Ref<GameObject>& a, const Ref<GameObject>& b);
};

}  // namespace sniper
