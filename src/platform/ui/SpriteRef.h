#pragma once
// A sprite named in content ("lock_image", "gun_12"). Content sprites have no pixels: the
// name is what the desktop client labels and tints its rectangle by, and what tests
// compare. A sprite made at run time from a downloaded picture carries its pixels too,
// shared by every image that shows it. In content a sprite is its name; an empty name
// (or null) is no sprite.

#include <memory>
#include <string>

#include "platform/ui/SpritePixels.h"

#include "platform/scene/Reflection.h"

namespace sniper {

class SpriteRef {
public:
    SpriteRef() = default;
    explicit SpriteRef(std::string name) : name_(std::move(name)) {}
    SpriteRef(std::string name, std::shared_ptr<const SpritePixels> pixels)
        : name_(std::move(name)), pixels_(std::move(pixels)) {}

    const std::string& name() const { return name_; }
    /// The picture's pixels; nullptr for a content sprite.
    const SpritePixels* pixels() const { return pixels_.get(); }
    const std::shared_ptr<const SpritePixels>& sharedPixels() const { return pixels_; }
    explicit operator bool() const { return !name_.empty(); }
    friend bool operator==(const SpriteRef& a, const SpriteRef& b) { return a.name_ == b.name_; }

private:
    std::string name_;
    std::shared_ptr<const SpritePixels> pixels_;
};

template <> struct FieldTraits<SpriteRef> {
    static constexpr const char* kType = "sprite";
    static void Load(SpriteRef& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const SpriteRef& v) { return v ? v.name() : "none"; }
};

}  // namespace sniper
