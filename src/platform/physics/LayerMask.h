#pragma once
// Layers and layer masks. A game object sits on one layer, 0 to 31
// (GameObject::layer()); a mask is an int with bit `layer` set for each layer it takes.
// In content a mask is written as an integer or as a list of layer names or numbers
// (`zombie_ground_layer: [Default, 8]`).

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/scene/Reflection.h"

namespace sniper {

struct LayerMask {
    /// Every layer.
    static constexpr int kAll = ~0;
    /// What ray casts take by default: every layer but "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);

    int value = 0;  ///< the bits, one per layer

    operator int() const { return value; }
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1); }

    /// The layer of a name ("Default", "TransparentFX", "Ignore Raycast" or "IgnoreRaycast",
    /// "Water", "UI"), or -1 when the name is not a known layer.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, or "" when it has none.
    static std::string LayerToName(int layer);
    /// The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

template <> struct FieldTraits<LayerMask> {
    static constexpr const char* kType = "layermask";
    static void Load(LayerMask& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const LayerMask& v) { return std::to_string(v.value); }
};

}  // namespace sniper
