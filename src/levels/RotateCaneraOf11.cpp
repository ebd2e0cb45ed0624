/*
 * Sets a yaw of 90 degrees outright, dropping any earlier pitch or roll.
 */
#include "levels/RotateCaneraOf11.h"

#include "platform/object/Transform.h"

SNIPER_COMPONENT(sniper::RotateCaneraOf11)

namespace sniper {

void RotateCaneraOf11::Turn() { transform()->SetEulerAngles({0.0f, 90.0f, 0.0f}); }

}  // namespace sniper
