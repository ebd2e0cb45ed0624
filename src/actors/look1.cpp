/*
 * Finds the player by name once; if there is none, the inherited Update does nothing.
 */
#include "actors/look1.h"

#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::look1)

namespace sniper {

void look1::Start() {
    GameObject* player = GameObject::Find("player");
    target = player ? player->transform() : nullptr;
}

}  // namespace sniper
