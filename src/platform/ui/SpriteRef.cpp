/*
 * Loads a sprite field from content: null clears it, a scalar becomes a name without pixels, and
 * any other node is reported and leaves the field as it was.
 */
#include "platform/ui/SpriteRef.h"

namespace sniper {

void FieldTraits<SpriteRef>::Load(SpriteRef& v, const ContentNode& n, LoadContext& ctx) {
    if (n.IsNull()) {
        v = SpriteRef();
        return;
    }
    if (!n.IsScalar()) {
        ctx.Error(n, "expected a sprite name");
        return;
    }
    v = SpriteRef(n.scalar);
}

}  // namespace sniper
