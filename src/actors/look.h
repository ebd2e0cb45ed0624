#pragma once
// Keeps its object turned toward `target`, every frame.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class look : public Component {
public:
    Ref<Transform> target;

    void Update() override {
        if (target) transform()->LookAt(target.get());
    }

    static void Reflect(ClassBuilder<look>& c) { c.Field("target", &look::target); }
};

}  // namespace sniper
