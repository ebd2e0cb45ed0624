/*
 * Gathers the path points once in Start, then each frame measures the distance to the current one
 * and moves on when it is close. Update works on `path` alone, so points added under the group
 * later are not seen until Start runs again.
 */
#include "actors/AiCarNew.h"

#include <cmath>

#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::AiCarNew)

namespace sniper {

void AiCarNew::Start() {
    path_objs.clear();
    path.clear();
    if (!pathGroup) return;
    for (Transform* t : pathGroup->gameObject()->GetComponentsInChildren<Transform>(true)) {
        path_objs.emplace_back(t);
        if (t != pathGroup.get()) path.emplace_back(t);
    }
    // Counts the group as well: with four points this is 5, while Update wraps at the 4 in `path`.
    lengthPath = static_cast<int>(path_objs.size());
}

void AiCarNew::Update() {
    if (!path.empty()) {
        // The index can come from scene data, so it is brought into range before use; 7 with four
        // points becomes 3.
        currentPathObj = std::clamp(currentPathObj, 0, static_cast<int>(path.size()) - 1);
        if (const Transform* point = path[currentPathObj].get()) {
            Vector3 at = point->position();
            at.y = transform()->position().y;
            steerVector = transform()->InverseTransformPoint(at);
            if (glm::length(steerVector) <= distFromPath)
                currentPathObj = (currentPathObj + 1) % static_cast<int>(path.size());
        }
    }
    currentSpeed = std::nearbyint(currentSpeed);  // the default rounding sends halves to even
}

void AiCarNew::Reflect(ClassBuilder<AiCarNew>& c) {
    using A = AiCarNew;
    c.Field("centerOfMass", &A::centerOfMass)
        .Field("pathGroup", &A::pathGroup)
        .Field("maxSteer", &A::maxSteer)
        .Field("currentPathObj", &A::currentPathObj)
        .Field("distFromPath", &A::distFromPath)
        .Field("maxTorque", &A::maxTorque)
        .Field("currentSpeed", &A::currentSpeed)
        .Field("topSpeed", &A::topSpeed)
        .Field("decellarationSpeed", &A::decellarationSpeed)
        .Field("path_objs", &A::path_objs)
        .Field("path", &A::path)
        .Field("lengthPath", &A::lengthPath)
        .Field("steerVector", &A::steerVector);
}

}  // namespace sniper
