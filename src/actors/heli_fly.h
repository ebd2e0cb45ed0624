#pragma once
// A helicopter flying off in a straight line: from its first run it climbs (direction 0)
// or flies forward (direction 1) in world space at `speed` units per second, and with
// `end_bool` it stops 8 seconds later. A level script enables it when the agent has boarded.

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class heli_fly : public Component {
public:
    static constexpr float kFlightTime = 8.0f;  ///< s of flight when `end_bool`
    static inline Ref<heli_fly> instance;       ///< the last one to start

    bool fly_bool = false;
    int direction = 0;   ///< 0 up, 1 forward (world axes)
    int speed = 1;       ///< units/s
    bool end_bool = true;
    Vector3 vec{0, 0, 0};

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Ends the flight.
    void stop_fly() { fly_bool = false; }

    static void Reflect(ClassBuilder<heli_fly>& c);
};

}  // namespace sniper
