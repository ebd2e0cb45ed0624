/*
 * Static queries forwarded to whichever navigation service is current at the call; without one
 * they report failure.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavigationService.h"

namespace sniper {

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, Vector3& out) {
    NavigationService* s = NavigationService::Current();
    return s && s->SamplePosition(point, maxDistance, out);
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners,
                            NavPathStatus* status) {
    NavigationService* s = NavigationService::Current();
    NavPathStatus result = s ? s->CalculatePath(from, to, corners) : NavPathStatus::Invalid;
    // Without a service nothing else empties a reused vector of its old corners.
    if (!s) corners.clear();
    if (status) *status = result;
    // A Partial path also returns true; only `status` tells it from Complete.
    return result != NavPathStatus::Invalid;
}

}  // namespace sniper
