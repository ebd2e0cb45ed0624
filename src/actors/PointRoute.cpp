/*
 * Stateless helpers that work on lists owned by the caller, filling gaps by tag and measuring
 * distances by index.
 */
#include "actors/PointRoute.h"

#include <string>

#include "platform/object/GameObject.h"

namespace sniper {

void PointRoute::FillFromTags(std::vector<Ref<Transform>>& points) {
    // The cap keeps the index inside a short list: with two points, only "point1" and "point2" are
    // looked up.
    const int n = std::min<int>(kTaggedPoints, static_cast<int>(points.size()));
    for (int i = 0; i < n; ++i) {
        // An entry already set wins over its tag.
        if (points[i]) continue;
        if (GameObject* tagged = GameObject::FindWithTag("point" + std::to_string(i + 1)))
            points[i] = Ref<Transform>(tagged->transform());
    }
}

void PointRoute::Measure(const std::vector<Ref<Transform>>& points, const Vector3& from, std::vector<float>& distances) {
    distances.resize(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        distances[i] = points[i] ? math::Distance(from, points[i]->position()) : 0.0f;
}

}  // namespace sniper
