/*
 * Hands the obstacle to the current engine's service when enabled, and on disabling leaves the one
 * that registered it.
 */
#include "platform/navigation/NavMeshObstacle.h"

#include "platform/navigation/NavigationService.h"

SNIPER_COMPONENT(sniper::NavMeshObstacle)

namespace sniper {

void NavMeshObstacle::OnEnable() {
    if (NavigationService* s = NavigationService::Current()) s->Register(this);
}

void NavMeshObstacle::OnDisable() {
    if (service_) service_->Unregister(this);
}

}  // namespace sniper
