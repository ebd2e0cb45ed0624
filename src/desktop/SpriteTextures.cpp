/*
 * Uploads a sprite's pixels as an OpenGL texture on first request and returns the same texture
 * afterwards. Entries are keyed by the pixels' address and hold them weakly, so the cache does not
 * keep a picture alive. Each new upload first clears out the textures of expired pictures.
 */
#include "desktop/SpriteTextures.h"

#include <GL/gl.h>

namespace sniper::desktop {

SpriteTextures::~SpriteTextures() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.texture);
}

void SpriteTextures::DropExpired() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.pixels.expired()) {
            glDeleteTextures(1, &it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

unsigned SpriteTextures::Texture(const std::shared_ptr<const SpritePixels>& pixels) {
    if (!pixels || pixels->width <= 0 || pixels->height <= 0) return 0;
    auto it = entries_.find(pixels.get());
    // A new picture can reuse a freed one's address, so a matching key counts only while its weak
    // pointer lives.
    if (it != entries_.end() && !it->second.pixels.expired()) return it->second.texture;
    DropExpired();
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, pixels->width, pixels->height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels->rgba.data());
    entries_[pixels.get()] = Entry{pixels, tex};
    return tex;
}

}  // namespace sniper::desktop
