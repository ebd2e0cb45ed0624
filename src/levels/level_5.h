#pragma once
// A briefcase hand-over: two men walk up; when they meet (a civilian enters the volume) they
// turn to face each other and shake hands, and twelve seconds later the briefcase has
// changed hands and the second goal point takes over from the first.

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Routine;

class level_5 : public Component {
public:
    static constexpr float kHandShake = 12.0f;

    std::vector<Ref<Animator>> animate;
    std::vector<Ref<GameObject>> civilians, brief_case, goal;

    void Start() override;
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<level_5>& c) {
        c.Field("animate", &level_5::animate)
            .Field("civilians", &level_5::civilians)
            .Field("brief_case", &level_5::brief_case)
            .Field("goal", &level_5::goal);
    }

private:
    Routine HandOver();
    Animator* At(std::size_t i) const { return i < animate.size() ? animate[i].get() : nullptr; }
};

}  // namespace sniper
