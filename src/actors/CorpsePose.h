#pragma once
// Poses a ragdoll corpse like the living body it replaces: each bone of the corpse takes
// the world pose of the body's bone of the same name.

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace sniper {

/// Copies `source`'s world position and rotation to `destination`, then recurses into
/// each child of `destination` with the child of `source` of the same name.
inline void CopyTransformsRecurse(Transform* source, GameObject* destination) {
    if (!source || !destination) return;
    Transform* dst = destination->transform();
    dst->SetPositionAndRotation(source->position(), source->rotation());
    for (Transform* child : dst->children())
        for (Transform* match : source->children())
            if (match->gameObject()->name() == child->gameObject()->name()) {
                CopyTransformsRecurse(match, child->gameObject());
                break;
            }
}

}  // namespace sniper
