#pragma once
// The gunman in the crowd: the crowd stands talking, his gun hidden; when he reaches them he
// draws it, and three seconds later the crowd turns and runs, he following five seconds
// after.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Routine;

class level_4_failed : public Component {
public:
    static constexpr float kCrowdFlees = 3.0f, kGunmanFollows = 5.0f;

    Ref<GameObject> gun, civil_enemy;
    std::vector<Ref<GameObject>> civil;
    bool started = false;

    void Start() override;
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<level_4_failed>& c) {
        c.Field("gun", &level_4_failed::gun)
            .Field("civil_enemy", &level_4_failed::civil_enemy)
            .Field("civil", &level_4_failed::civil)
            .Field("started", &level_4_failed::started);
    }

private:
    Routine Flee();
};

}  // namespace sniper
