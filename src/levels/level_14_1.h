#pragma once
// The bank end of the robber's round: each time he arrives (a "bank" collider entering) he
// turns toward the car with a sack on his shoulder, and one of the bank's sacks is gone.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class level_14_1 : public Component {
public:
    Ref<GameObject> Civilian, Sack;
    std::vector<Ref<GameObject>> Sacks;
    int counter = 0;

    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<level_14_1>& c) {
        c.Field("Civilian", &level_14_1::Civilian)
            .Field("Sack", &level_14_1::Sack)
            .Field("Sacks", &level_14_1::Sacks)
            .Field("counter", &level_14_1::counter);
    }
};

}  // namespace sniper
