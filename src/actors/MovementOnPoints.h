#pragma once
// A car that drives a loop of points without a navigation agent: a moment after the
// mission starts it sets off, moves toward the point it heads for at `speed`, turns
// smoothly toward it, and takes the next point (wrapping to the first) once within 3 units.
// Empty entries among the first four points are taken from the objects tagged "point1" to
// "point4", so one scene can serve several templates.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class MovementOnPoints : public Component {
public:
    std::vector<Ref<Transform>> movementPoints;   ///< the loop, in driving order
    float speed = 0.0f;                           ///< units/s; also the turning factor per second
    std::vector<float> distanceFromMovementPoint; ///< distance to each point, refreshed each frame, units
    int currentPoint = 0;                         ///< the point headed for
    bool isPlayer = false;                        ///< scene data: the player rides it
    float timetoStartVehicle = 0.0f;              ///< s from the first run to setting off
    bool isStart = false;                         ///< driving
    Quaternion rotation{1, 0, 0, 0};              ///< the look rotation toward the current point
    Vector3 direction{0, 0, 0};                   ///< current point − position

    void Start() override;
    void LateUpdate() override;

    /// Sets off.
    void StartVehicle() { isStart = true; }

    static void Reflect(ClassBuilder<MovementOnPoints>& c);
};

}  // namespace sniper
