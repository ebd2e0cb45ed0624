#pragma once
// A material: a name and the named properties a renderer draws with: colours ("_Color",
// "_TintColor") and texture offsets ("_MainTex"). The game has no pixels; effects animate
// these values and the desktop client tints by them.
//
// A Material is a handle to shared data, as a material asset is: every renderer that was
// given the same material sees a change made through any of them. `Clone` makes a copy.
//
// In content a material is its name (`glow`) or a map:
//     { name: glow, colors: { _TintColor: [1, 0.8, 0.2, 0.5] }, offsets: { _MainTex: [0, 0] } }

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/object/Math.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Material {
public:
    Material() = default;
    explicit Material(std::string name);

    const std::string& name() const;
    explicit operator bool() const { return data_ != nullptr; }
    /// The same shared material.
    friend bool operator==(const Material& a, const Material& b) { return a.data_ == b.data_; }
    /// A new material with the same name and values.
    Material Clone() const;

    bool HasColor(std::string_view property) const;
    /// The colour under `property`; white when the material has none.
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    /// The texture offset under `property`; (0, 0) when the material has none.
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureOffset(std::string_view property, const Vector2& value);
    /// The texture (by name) under `property`; empty when the material has none.
    std::string GetTexture(std::string_view property) const;
    void SetTexture(std::string_view property, const std::string& texture);

private:
    struct Data {
        std::string name;
        std::vector<std::pair<std::string, Color>> colors;
        std::vector<std::pair<std::string, Vector2>> offsets;
        std::vector<std::pair<std::string, std::string>> textures;
    };
    Data& Own();  // creates the data of an empty handle
    std::shared_ptr<Data> data_;
};

template <> struct FieldTraits<Material> {
    static constexpr const char* kType = "material";
    static void Load(Material& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const Material& v) { return v ? v.name() : "none"; }
};

}  // namespace sniper
