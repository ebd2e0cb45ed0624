#pragma once
// Scene queries and world settings for game code. Every call acts on the current
// engine's physics world and does nothing (no hits, default gravity) without one.
// Poses moved by transform since the last step are seen by the next query. Only enabled
// colliders on active objects are found. A ray does not hit a collider it starts inside,
// and rays reach at most 100000 units.

#include <limits>
#include <vector>

#include "platform/object/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace sniper {

class Collider;

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// The nearest hit of a ray from `origin` along `direction` (need not be unit) within
    /// `maxDistance` units, on layers in `layerMask`; triggers count unless excluded.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = LayerMask::kDefaultRaycastLayers,
                        bool includeTriggers = true);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = LayerMask::kDefaultRaycastLayers, bool includeTriggers = true);
    /// Every hit of the ray, one per collider, in the order the query produces them:
    /// NOT sorted by distance.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = kInfinity,
                                              int layerMask = LayerMask::kDefaultRaycastLayers,
                                              bool includeTriggers = true);
    /// Every collider touching, inside or holding the sphere, each once, in query order
    /// (a body with several colliders in it is found once per collider).
    static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                                int layerMask = LayerMask::kAll, bool includeTriggers = true);

    /// Gravity acceleration of the world, units/s² (default (0, -9.81, 0)).
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
};

}  // namespace sniper
