#pragma once
// Marks an object's Shape (box, plane, sphere, capsule, in world space) as walkable ground
// for the navigation mesh. Enabling or disabling it (a template instantiated, a scene
// loaded, an object switched) has the mesh rebuilt before the next agent step or query.
// Moving a surface afterwards does not: the mesh keeps the pose it was built from.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class NavigationService;

class NavMeshSurface : public Component {
public:
    /// Also take the Shapes of this object's active descendants (designer switch).
    bool includeChildren = false;

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(ClassBuilder<NavMeshSurface>& c) { c.Field("includeChildren", &NavMeshSurface::includeChildren); }

private:
    friend class NavigationService;
    NavigationService* service_ = nullptr;  // set while registered; cleared if the service goes first
};

}  // namespace sniper
