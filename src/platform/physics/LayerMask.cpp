/*
 * Translates between layer names, numbers and mask bits through one small table, and loads mask
 * fields from content, where each known list entry sets one bit.
 */
#include "platform/physics/LayerMask.h"

#include <array>
#include <utility>

namespace sniper {
namespace {

// The layers every scene shares; others are known by number only.
constexpr std::array<std::pair<std::string_view, int>, 6> kNamedLayers{{
    {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"IgnoreRaycast", 2}, {"Water", 4}, {"UI", 5},
}};

// A layer written as a name or a number, or -1.
int LayerOf(const std::string& text) {
    int layer = -1;
    // A number outside 0 to 31 becomes -1, so it never reaches the shift in Load; text that is not
    // an integer is tried as a name.
    if (ParseInt(text, layer)) return layer >= 0 && layer < 32 ? layer : -1;
    return LayerMask::NameToLayer(text);
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [n, layer] : kNamedLayers)
        if (n == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    // Layer 2 has two spellings; the earlier row wins, giving "Ignore Raycast".
    for (const auto& [n, l] : kNamedLayers)
        if (l == layer) return std::string(n);
    return "";
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto name : names)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
    return mask;
}

void FieldTraits<LayerMask>::Load(LayerMask& v, const ContentNode& n, LoadContext& ctx) {
    if (n.IsScalar()) {
        // A scalar is the whole mask, not a layer: 8 selects layer 3, while the list [8] selects
        // layer 8 and gives 256.
        if (!ParseInt(n.scalar, v.value)) ctx.Error(n, "expected a layer mask (an integer or a list of layers)");
        return;
    }
    if (!n.IsSequence()) {
        ctx.Error(n, "expected a layer mask (an integer or a list of layers)");
        return;
    }
    v.value = 0;
    for (const auto& item : n.items) {
        int layer = item.IsScalar() ? LayerOf(item.scalar) : -1;
        if (layer < 0) ctx.Error(item, "unknown layer '" + item.scalar + "'");
        else v.value |= 1 << layer;
    }
}

}  // namespace sniper
