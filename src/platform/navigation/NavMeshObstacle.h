#pragma once
// A box that agents walk around: the navigation mesh is carved under and around it (with
// the agents' clearance) where it stands when the mesh is built. Enabling or disabling it
// has the mesh rebuilt before the next agent step or query.

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class NavigationService;

class NavMeshObstacle : public Component {
public:
    Vector3 center{0, 0, 0};  ///< box centre in the object's local space, m
    Vector3 size{1, 1, 1};    ///< box edge lengths in the object's local space, m

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(ClassBuilder<NavMeshObstacle>& c) {
        c.Field("center", &NavMeshObstacle::center).Field("size", &NavMeshObstacle::size);
    }

private:
    friend class NavigationService;
    NavigationService* service_ = nullptr;  // set while registered; cleared if the service goes first
};

}  // namespace sniper
