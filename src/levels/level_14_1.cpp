/*
 * Handles each tagged entry by raising `counter`, which picks the stock sack to hide.
 */
#include "levels/level_14_1.h"

#include "levels/LevelKit.h"
#include "platform/object/Transform.h"
#include "platform/physics/Collider.h"

SNIPER_COMPONENT(sniper::level_14_1)

namespace sniper {

void level_14_1::OnTriggerEnter(Collider* other) {
    if (!other || !other->gameObject()->CompareTag("bank")) return;
    ++counter;
    if (Civilian) {
        Vector3 e = Civilian->transform()->eulerAngles();
        Civilian->transform()->SetEulerAngles({e.x, -180.0f, e.z});
    }
    levelkit::SetActive(Sack, true);
    // Arrivals 1 to 3 hide `Sacks[0]` to `Sacks[2]`; later ones still turn the civilian but take
    // nothing more.
    if (counter <= 3 && counter - 1 < static_cast<int>(Sacks.size())) levelkit::SetActive(Sacks[counter - 1], false);
}

}  // namespace sniper
