/*
 * Registers the renderer component and replaces its material list, tracing only real changes.
 */
#include "platform/camera/MeshRenderer.h"

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/trace/Trace.h"

SNIPER_COMPONENT(sniper::MeshRenderer)

namespace sniper {

void MeshRenderer::SetMaterials(std::vector<Material> materials) {
    // Compares handles, not values: a clone with equal values counts as a change.
    if (materials == materials_) return;
    materials_ = std::move(materials);
    Trace& trace = CurrentTrace();
    // Avoids building the names when nobody listens.
    if (!trace.HasSinks()) return;
    std::string names;
    for (const Material& m : materials_) names += (names.empty() ? "" : ", ") + (m ? m.name() : std::string("none"));
    trace.Emit("material", {{"path", gameObject()->Path()}, {"value", names}});
}

}  // namespace sniper
