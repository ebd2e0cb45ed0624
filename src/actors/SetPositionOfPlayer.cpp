/*
 * Places a referenced player object, not its own, once at start, from a list indexed by a stored
 * mission number.
 */
#include "actors/SetPositionOfPlayer.h"

#include "core/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/store/StoredSettings.h"

SNIPER_COMPONENT(sniper::SetPositionOfPlayer)

namespace sniper {

void SetPositionOfPlayer::Start() {
    // This index is already zero-based: 0 reads the first entry, with nothing subtracted.
    const int index = Prefs().GetInt(keys::level_num);
    if (!player || index < 0 || index >= static_cast<int>(LevelPositions.size())) return;
    if (const Transform* at = LevelPositions[index].get())
        player->transform()->SetPositionAndRotation(at->position(), at->rotation());
}

}  // namespace sniper
