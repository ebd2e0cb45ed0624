/*
 * Reads a viewport rect from a sequence of four numbers and prints it in the same form.
 */
#include "platform/camera/ViewportRect.h"

namespace sniper {

void FieldTraits<ViewportRect>::Load(ViewportRect& v, const ContentNode& n, LoadContext& ctx) {
    float values[4];
    bool ok = n.IsSequence() && n.items.size() == 4;
    // Stops at the first bad item. Parsing goes to a local array, so a failed load leaves v as it
    // was.
    for (std::size_t i = 0; ok && i < 4; ++i) ok = n.items[i].IsScalar() && ParseFloat(n.items[i].scalar, values[i]);
    if (!ok) {
        ctx.Error(n, "expected [x, y, width, height]");
        return;
    }
    v = ViewportRect{values[0], values[1], values[2], values[3]};
}

std::string FieldTraits<ViewportRect>::Describe(const ViewportRect& v) {
    using F = FieldTraits<float>;
    return "[" + F::Describe(v.x) + ", " + F::Describe(v.y) + ", " + F::Describe(v.width) + ", " +
           F::Describe(v.height) + "]";
}

}  // namespace sniper
