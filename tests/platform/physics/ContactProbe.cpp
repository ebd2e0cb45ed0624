/*
 * Writes each contact to the shared log as "self:kind:other" before running the optional action,
 * which may destroy either object.
 */
#include "platform/physics/ContactProbe.h"

#include "platform/object/GameObject.h"
#include "platform/physics/Collider.h"

namespace sniper::test {

void ContactProbe::Record(const std::string& kind, Collider* other) {
    log.push_back(gameObject()->name() + ":" + kind + ":" + other->gameObject()->name());
    if (action) action(kind, other);
}

}  // namespace sniper::test

SNIPER_COMPONENT(sniper::test::ContactProbe)
