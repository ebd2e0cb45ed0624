#pragma once
// A bullet prop that streaks ahead along its own forward axis at 90 units per second
// of game time and is gone half a second after it appears.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class bulet_projectile_move : public Component {
public:
    static constexpr float kSpeed = 90.0f;  ///< units per game second
    static constexpr float kLife = 0.5f;    ///< seconds from its first run to its removal

    void Start() override;
    void Update() override;
};

}  // namespace sniper
