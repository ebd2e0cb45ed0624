/*
 * Start picks up the renderer's material and its current texture offset, and each FixedUpdate
 * advances x and writes it back. Without a material nothing moves.
 */
#include "effects/OffsetMover.h"

#include "platform/camera/MeshRenderer.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::OffsetMover)

namespace sniper {

void OffsetMover::Start() {
    if (MeshRenderer* r = gameObject()->GetComponent<MeshRenderer>()) mat = r->material();
    if (mat) TileOffset = mat.GetTextureOffset(parameterName);
}

void OffsetMover::FixedUpdate() {
    if (!mat) return;
    TileOffset.x += Time::deltaTime() * scrollSpeed;
    mat.SetTextureOffset(parameterName, TileOffset);
    // Checked after the write, so the value past the limit is still applied for one step.
    if (TileOffset.x > static_cast<float>(limit)) TileOffset.x = 0.0f;
}

}  // namespace sniper
