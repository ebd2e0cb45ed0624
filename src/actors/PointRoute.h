#pragma once
// The route shared by the point movers of cars and helicopters: the points in order, the
// distance to each one refreshed every frame, the point headed for, and the "point1" to
// "point4" tags that fill the first entries a designer left empty.

#include <vector>

#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"

namespace sniper {

class PointRoute {
public:
    static constexpr float kArrivalDistance = 3.0f;  ///< closer than this, the point is reached, units
    static constexpr int kTaggedPoints = 4;          ///< entries the tags "point1".."point4" may fill

    /// Fills each empty entry among the first four with the object tagged "point" + (i + 1);
    /// a list shorter than four only gets the entries it has.
    static void FillFromTags(std::vector<Ref<Transform>>& points);
    /// Refreshes `distances` (one per point; 0 for an empty point) from `from`.
    static void Measure(const std::vector<Ref<Transform>>& points, const Vector3& from, std::vector<float>& distances);
    /// The index after `current`, wrapping to the first.
    static int Next(int current, int count) { return count > 0 ? (current + 1) % count : 0; }
};

}  // namespace sniper
