#pragma once
// A bullet prop drifting along its own forward axis at 10 units per second of game time.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class bullet_obj_move : public Component {
public:
    static constexpr float kSpeed = 10.0f;  ///< units per game second

    void Update() override;
};

}  // namespace sniper
