#pragma once
// Static scenery drawn in fewer draw calls: when it first runs, the drawable pieces below
// this object are combined for static batching, with this object as the batch root.
// StaticBacthingDynamically uses the same two steps for scenery it builds at run time.

#include <vector>

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class GameObject;
class Transform;

class StaticBatcher : public Component {
public:
    void Start() override;

    /// Every active object strictly below `parent` that carries a visible shape, in tree
    /// order: the pieces static batching can merge.
    static std::vector<GameObject*> CollectBatchable(const Transform* parent);
    /// Combines `pieces` for static batching under `root`; returns how many were taken
    /// (the pieces still alive and active). Nothing is combined without a root.
    static int Combine(const std::vector<GameObject*>& pieces, GameObject* root);

    static void Reflect(ClassBuilder<StaticBatcher>&) {}
};

}  // namespace sniper
