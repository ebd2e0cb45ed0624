#pragma once
// The OpenGL textures of the sprites that carry pixels (pictures downloaded at run time),
// made on first draw and dropped once their sprite is gone. Needs a current GL context.
#include <map>
#include <memory>

#include "platform/ui/SpritePixels.h"

namespace sniper::desktop {

class SpriteTextures {
public:
    SpriteTextures() = default;
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    /// The texture name (GLuint) of `pixels`, uploading it the first time; 0 when none.
    unsigned Texture(const std::shared_ptr<const SpritePixels>& pixels);

private:
    struct Entry {
        std::weak_ptr<const SpritePixels> pixels;
        unsigned texture = 0;
    };
    void DropExpired();
    std::map<const SpritePixels*, Entry> entries_;
};

}  // namespace sniper::desktop
