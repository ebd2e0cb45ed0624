#pragma once
// The player's starting point by mission: when it first runs, the object takes the
// position and rotation of `PlayerStartingPoint` at the stored "Level" minus 1, and stays
// where it is when there is no such entry.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Player : public Component {
public:
    std::vector<Ref<Transform>> PlayerStartingPoint;

    void Start() override;

    static void Reflect(ClassBuilder<Player>& c) { c.Field("PlayerStartingPoint", &Player::PlayerStartingPoint); }
};

}  // namespace sniper
