#pragma once
// What the world looks like this frame, as a list of coloured primitives: every visible
// shape of the objects active in the loaded scenes, and for each animated actor (a capsule
// body with an animator) its jointed figure posed by the animator's state in place of the
// capsule and its bone shapes.
#include <vector>

#include "desktop/GlMeshes.h"
#include "platform/object/Math.h"

namespace sniper {
class GameObject;
class World;
}  // namespace sniper

namespace sniper::desktop {

struct DrawItem {
    Primitive primitive = Primitive::Box;
    Matrix4 model{1.0f};
    Color color{1, 1, 1, 1};
};

class SceneDrawList {
public:
    /// Rebuilds the list from the world's live objects.
    void Collect(const World& world);
    const std::vector<DrawItem>& items() const { return items_; }

private:
    void Visit(GameObject* go, bool insideFigure);
    bool AddFigure(GameObject* go);
    void AddShape(GameObject* go);
    std::vector<DrawItem> items_;
};

}  // namespace sniper::desktop
