/*
 * Enabling joins the surface to the current service, if there is one; disabling goes through the
 * remembered `service_`.
 */
#include "platform/navigation/NavMeshSurface.h"

#include "platform/navigation/NavigationService.h"

SNIPER_COMPONENT(sniper::NavMeshSurface)

namespace sniper {

void NavMeshSurface::OnEnable() {
    if (NavigationService* s = NavigationService::Current()) s->Register(this);
}

void NavMeshSurface::OnDisable() {
    if (service_) service_->Unregister(this);
}

}  // namespace sniper
