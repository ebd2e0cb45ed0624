/*
 * Caches run-time sprites by key and measures the pixel memory they hold. Pixels are shared
 * through shared_ptr, so the reference count tells ReleaseUnused() whether anything outside the
 * map still uses them.
 */
#include "platform/ui/SpriteStore.h"

namespace sniper {

namespace {

std::size_t PixelBytes(const SpriteRef& sprite) { return sprite.pixels() ? sprite.pixels()->rgba.size() : 0; }

}  // namespace

SpriteStore* SpriteStore::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetService<SpriteStore>() : nullptr;
}

SpriteRef SpriteStore::Add(const std::string& key, std::string name, std::shared_ptr<const SpritePixels> pixels) {
    // Refusing null pixels leaves an entry already under the key untouched and means each stored
    // sprite has an owner count to test.
    if (!pixels) return {};
    SpriteRef sprite(std::move(name), std::move(pixels));
    sprites_[key] = sprite;
    return sprite;
}

SpriteRef SpriteStore::Find(const std::string& key) const {
    auto it = sprites_.find(key);
    return it == sprites_.end() ? SpriteRef() : it->second;
}

// A picture shown by one image has a count of 2 and stays; `erase` hands back the next iterator,
// so the walk continues safely past removed entries.
SpriteStore::Released SpriteStore::ReleaseUnused() {
    Released released;
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        // The store's own copy is the only owner: no image shows it, no list holds it.
        if (it->second.sharedPixels().use_count() == 1) {
            ++released.sprites;
            released.bytes += PixelBytes(it->second);
            it = sprites_.erase(it);
        } else {
            ++it;
        }
    }
    return released;
}

std::size_t SpriteStore::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, sprite] : sprites_) total += PixelBytes(sprite);
    return total;
}

}  // namespace sniper
