#pragma once
// What draws an object's model: its list of materials, drawn one over the other in order
// (a second material overlays the first, as a glow does). A change of the list is
// reported to the trace ("material" with the object's path and the material names), so a
// run shows when an effect puts its material on and takes it off.

#include <vector>

#include "platform/camera/Material.h"
#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class MeshRenderer : public Component {
public:
    /// The first material, or an empty handle when there is none.
    Material material() const { return materials_.empty() ? Material() : materials_.front(); }
    const std::vector<Material>& materials() const { return materials_; }
    /// Replaces the list; reported when it differs from the current one.
    void SetMaterials(std::vector<Material> materials);

    static void Reflect(ClassBuilder<MeshRenderer>& c) { c.Field("materials", &MeshRenderer::materials_); }

private:
    std::vector<Material> materials_;
};

}  // namespace sniper
