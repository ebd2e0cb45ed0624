#pragma once
// A civilian walking past swaps the scene's first prop for its second.

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class level_2 : public Component {
public:
    Ref<GameObject> p1, p2;

    void Start() override;
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<level_2>& c) { c.Field("p1", &level_2::p1).Field("p2", &level_2::p2); }
};

}  // namespace sniper
