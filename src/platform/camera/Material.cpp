/*
 * Implements a material as a handle on shared data, and its loading from content. Getters fall
 * back to a default when the handle is empty or the property missing; setters go through Own,
 * which creates the data on demand, and then write in place so that other handles on it see the
 * change.
 */
#include "platform/camera/Material.h"

namespace sniper {

namespace {

// The pointer leads into the list, so it holds only until the list next changes.
template <class V> const V* Lookup(const std::vector<std::pair<std::string, V>>& list, std::string_view key) {
    for (const auto& [k, v] : list)
        if (k == key) return &v;
    return nullptr;
}

template <class V> void Store(std::vector<std::pair<std::string, V>>& list, std::string_view key, const V& value) {
    // Overwriting in place keeps one entry per key, which Lookup's first match relies on.
    for (auto& [k, v] : list)
        if (k == key) {
            v = value;
            return;
        }
    list.emplace_back(std::string(key), value);
}

}  // namespace

Material::Material(std::string name) : data_(std::make_shared<Data>()) { data_->name = std::move(name); }

const std::string& Material::name() const {
    // The function returns a reference, so the empty name must outlive the call.
    static const std::string kNone;
    return data_ ? data_->name : kNone;
}

Material Material::Clone() const {
    Material copy;
    // Copies the data itself, so later changes to either material do not reach the other; an empty
    // handle clones to an empty one.
    if (data_) copy.data_ = std::make_shared<Data>(*data_);
    return copy;
}

Material::Data& Material::Own() {
    // Copies made while the handle was empty stay empty; they do not share the data created here.
    if (!data_) data_ = std::make_shared<Data>();
    return *data_;
}

bool Material::HasColor(std::string_view property) const { return data_ && Lookup(data_->colors, property); }

Color Material::GetColor(std::string_view property) const {
    const Color* c = data_ ? Lookup(data_->colors, property) : nullptr;
    return c ? *c : Color{1, 1, 1, 1};
}

void Material::SetColor(std::string_view property, const Color& value) { Store(Own().colors, property, value); }

Vector2 Material::GetTextureOffset(std::string_view property) const {
    const Vector2* o = data_ ? Lookup(data_->offsets, property) : nullptr;
    return o ? *o : Vector2{0, 0};
}

void Material::SetTextureOffset(std::string_view property, const Vector2& value) {
    Store(Own().offsets, property, value);
}

std::string Material::GetTexture(std::string_view property) const {
    const std::string* t = data_ ? Lookup(data_->textures, property) : nullptr;
    return t ? *t : std::string();
}

void Material::SetTexture(std::string_view property, const std::string& texture) {
    Store(Own().textures, property, texture);
}

void FieldTraits<Material>::Load(Material& v, const ContentNode& n, LoadContext& ctx) {
    // Points the handle at fresh data instead of editing the old, which other handles may still
    // share.
    v = Material();
    if (n.IsNull()) return;
    if (n.IsScalar()) {
        v = Material(n.scalar);
        return;
    }
    if (!n.IsMap()) {
        ctx.Error(n, "expected a material name or { name, colors, offsets }");
        return;
    }
    const ContentNode* name = n.Get("name");
    // A map gives a non-empty handle even when it has no usable name.
    v = Material(name && name->IsScalar() ? name->scalar : std::string());
    for (const auto& [key, value] : n.entries) {
        if (key == "name") continue;
        if ((key != "colors" && key != "offsets") || !value.IsMap()) {
            ctx.Error(value, "a material has name, colors and offsets (maps of property to value); not \"" + key + "\"");
            // Skips just this key; the remaining ones still load.
            continue;
        }
        for (const auto& [property, entry] : value.entries) {
            if (key == "colors") {
                Color c{1, 1, 1, 1};
                FieldTraits<Vector4>::Load(c, entry, ctx);
                v.SetColor(property, c);
            } else {
                Vector2 o{0, 0};
                FieldTraits<Vector2>::Load(o, entry, ctx);
                v.SetTextureOffset(property, o);
            }
        }
    }
}

}  // namespace sniper
