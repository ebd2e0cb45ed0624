#pragma once
// The pictures made at run time (downloaded promotion pictures), kept by the address they
// came from so that a picture fetched once is not fetched and decoded again. The store
// holds each picture's pixels; images showing it share them. When memory runs low,
// ReleaseUnused() lets go of every picture that only the store still holds: a sprite that
// something shows or lists keeps its pixels and keeps drawing.
//
// Game code reaches it through `SpriteStore::Current()`, nullptr when it is not installed.

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/SpriteRef.h"

namespace sniper {

class SpriteStore : public Subsystem {
public:
    struct Released {
        std::size_t sprites = 0;
        std::size_t bytes = 0;  ///< of pixels
    };

    /// The current engine's store, or nullptr.
    static SpriteStore* Current();

    /// Keeps `pixels` under `key` (replacing what was kept there) and returns the sprite
    /// `name` that shows them; an empty sprite when `pixels` is null.
    SpriteRef Add(const std::string& key, std::string name, std::shared_ptr<const SpritePixels> pixels);
    /// The sprite kept under `key`, or an empty one.
    SpriteRef Find(const std::string& key) const;
    /// Drops every picture nothing but the store refers to; what was freed.
    Released ReleaseUnused();

    std::size_t size() const { return sprites_.size(); }
    /// Pixel bytes of the pictures kept.
    std::size_t bytes() const;

private:
    std::map<std::string, SpriteRef> sprites_;
};

}  // namespace sniper
