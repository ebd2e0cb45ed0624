#pragma once
// The suicide bomber: the crowd stands talking on their phones; when the bomber reaches
// them he shows his gun and sets off the bomb; three seconds later every one of them is
// replaced by a ragdoll where he stood and the explosions go off.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Routine;

class level_12 : public Component {
public:
    static constexpr float kBlastDelay = 3.0f;

    Ref<GameObject> Explosion_, Explosion_2, gun, civil_enemy;
    std::vector<Ref<GameObject>> civil;
    std::vector<TemplateRef> civil_ragdols;
    TemplateRef civil_enemy_ragdoll;
    bool started = false;

    void Start() override;
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<level_12>& c);

private:
    Routine Blast();
};

}  // namespace sniper
