#pragma once
// A sprite named in content ("lock_image", "gun_12"). The game has no pixels: the name is
// what the desktop client labels and tints its rectangle by, and what tests compare.
// In content a sprite is its name; an empty name (or null) is no sprite.

#include <string>

#include "platform/scene/Reflection.h"

namespace sniper {

class SpriteRef {
public:
    SpriteRef() = default;
    explicit SpriteRef(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    explicit operator bool() const { return !name_.empty(); }
    friend bool operator==(const SpriteRef& a, const SpriteRef& b) { return a.name_ == b.name_; }

private:
    std::string name_;
};

template <> struct FieldTraits<SpriteRef> {
    static constexpr const char* kType = "sprite";
    static void Load(SpriteRef& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const SpriteRef& v) { return v ? v.name() : "none"; }
};

}  // namespace sniper
