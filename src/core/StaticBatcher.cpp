/*
 * Gathers the visible pieces below a transform and counts those that qualify for batching. Start
 * runs both steps on its own object, while StaticBacthingDynamically calls them with a separate
 * parent and root.
 */
#include "core/StaticBatcher.h"

#include "platform/object/GameObject.h"
#include "platform/object/Shape.h"
#include "platform/object/Transform.h"

SNIPER_COMPONENT(sniper::StaticBatcher)

namespace sniper {

void StaticBatcher::Start() { Combine(CollectBatchable(transform()), gameObject()); }

std::vector<GameObject*> StaticBatcher::CollectBatchable(const Transform* parent) {
    std::vector<GameObject*> pieces;
    if (!parent) return pieces;
    for (Shape* shape : parent->gameObject()->GetComponentsInChildren<Shape>()) {
        GameObject* piece = shape->gameObject();
        if (piece == parent->gameObject() || !shape->visible) continue;
        // Compares only with the last piece, so an object with several shapes is listed once when
        // its shapes come one after another.
        if (pieces.empty() || pieces.back() != piece) pieces.push_back(piece);
    }
    return pieces;
}

// Null and inactive pieces are not counted, and without a root the result is 0.
int StaticBatcher::Combine(const std::vector<GameObject*>& pieces, GameObject* root) {
    if (!root) return 0;
    int taken = 0;
    for (GameObject* piece : pieces)
        if (piece && piece->activeInHierarchy()) ++taken;
    // when the renderer offers static combining: merge the taken pieces under `root` here.
    return taken;
}

}  // namespace sniper
