/*
 * Polls by name for the trigger object. The search precedes the wait, so one already present is
 * taken without waiting.
 */
#include "effects/sample.h"

#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::sample)

namespace sniper {

Routine sample::WaitForTrigger() {
    GameObject* found = nullptr;
    while (!(found = GameObject::Find(kTriggerName))) co_await NextFrame();
    ta = found;
    found->SetTag(kPlayerTag);
}

}  // namespace sniper
