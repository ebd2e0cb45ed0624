#pragma once
// Puts the player rig at the firing position of the selected campaign mission: when it
// first runs, `player` takes the position and rotation of `LevelPositions` at the stored
// "level_num" index (nothing moves when there is no such entry).

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class SetPositionOfPlayer : public Component {
public:
    std::vector<Ref<Transform>> LevelPositions;  ///< one per campaign mission index
    Ref<GameObject> player;

    void Start() override;

    static void Reflect(ClassBuilder<SetPositionOfPlayer>& c) {
        c.Field("LevelPositions", &SetPositionOfPlayer::LevelPositions).Field("player", &SetPositionOfPlayer::player);
    }
};

}  // namespace sniper
