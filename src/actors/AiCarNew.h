#pragma once
// A path follower for props that are carried by something else: it walks the points
// under `pathGroup` in order, taking the next one (wrapping) once the current one,
// measured at the car's own height in its local space, is within `distFromPath`. It
// applies no force and no steering; it only keeps its bookkeeping (the current point and
// `currentSpeed` rounded to a whole number, halves to the even neighbour).

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class AiCarNew : public Component {
public:
    Vector3 centerOfMass{0, 0, 0};
    Ref<Transform> pathGroup;            ///< parent of the path points, in order
    float maxSteer = 15.0f;              ///< degrees
    int currentPathObj = 0;              ///< the point headed for
    float distFromPath = 20.0f;          ///< nearer than this, the point is passed, units
    float maxTorque = 50.0f;
    float currentSpeed = 50.0f;
    float topSpeed = 150.0f;
    float decellarationSpeed = 10.0f;
    std::vector<Ref<Transform>> path_objs;  ///< every transform under `pathGroup`, the group included
    std::vector<Ref<Transform>> path;       ///< the points: `path_objs` without the group
    int lengthPath = 0;
    Vector3 steerVector{0, 0, 0};        ///< the current point in the car's local space

    void Start() override;
    void Update() override;

    static void Reflect(ClassBuilder<AiCarNew>& c);
};

}  // namespace sniper
