/*
 * Places its object once, at start, by turning a one-based stored level into a list index.
 */
#include "actors/Player.h"

#include "core/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/store/StoredSettings.h"

SNIPER_COMPONENT(sniper::Player)

namespace sniper {

void Player::Start() {
    // Level 3 reads entry 2; level 0 gives -1 and returns.
    const int index = Prefs().GetInt(keys::Level) - 1;
    if (index < 0 || index >= static_cast<int>(PlayerStartingPoint.size())) return;
    if (const Transform* at = PlayerStartingPoint[index].get())
        transform()->SetPositionAndRotation(at->position(), at->rotation());
}

}  // namespace sniper
