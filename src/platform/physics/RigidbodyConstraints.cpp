/*
 * Reads constraint flags from content and writes them back as a number. Load clears the value
 * first and LoadOne then ORs in one item at a time, so the order of a list does not matter and
 * repeats change nothing.
 */
#include "platform/physics/RigidbodyConstraints.h"

#include <array>
#include <utility>

namespace sniper {
namespace {

using C = RigidbodyConstraints;
constexpr std::array<std::pair<std::string_view, C>, 11> kNames{{
    {"None", C::None}, {"FreezePositionX", C::FreezePositionX}, {"FreezePositionY", C::FreezePositionY},
    {"FreezePositionZ", C::FreezePositionZ}, {"FreezeRotationX", C::FreezeRotationX},
    {"FreezeRotationY", C::FreezeRotationY}, {"FreezeRotationZ", C::FreezeRotationZ},
    {"FreezePosition", C::FreezePosition}, {"FreezeRotation", C::FreezeRotation}, {"FreezeAll", C::FreezeAll},
    {"Everything", C::FreezeAll},
}};

// `out` keeps its value when no name matches; the comparison is case-sensitive.
bool FromName(std::string_view name, C& out) {
    for (const auto& [n, c] : kNames)
        if (n == name) {
            out = c;
            return true;
        }
    return false;
}

// One scalar: a number or a name; adds its flags to `v`.
void LoadOne(C& v, const ContentNode& n, LoadContext& ctx) {
    int bits = 0;
    C named = C::None;
    // Bits that stand for no flag are masked off: 127 becomes 126, since bit 0 is unused.
    if (n.IsScalar() && ParseInt(n.scalar, bits)) v = v | static_cast<C>(bits & static_cast<int>(C::FreezeAll));
    else if (n.IsScalar() && FromName(n.scalar, named)) v = v | named;
    else ctx.Error(n, "unknown constraint '" + n.scalar + "'");
}

}  // namespace

void FieldTraits<RigidbodyConstraints>::Load(RigidbodyConstraints& v, const ContentNode& n, LoadContext& ctx) {
    v = C::None;
    if (n.IsSequence()) {
        for (const auto& item : n.items) LoadOne(v, item, ctx);
        return;
    }
    LoadOne(v, n, ctx);
}

std::string FieldTraits<RigidbodyConstraints>::Describe(const RigidbodyConstraints& v) {
    // FreezeRotation gives "112" (16 + 32 + 64), which Load accepts again as a number.
    return std::to_string(static_cast<int>(v));
}

}  // namespace sniper
