/*
 * Tracks joined toggles and switches the rest off when one lights up. A member counts only while
 * its `group` field still points here, so one moved to another group stays listed but is ignored.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

SNIPER_COMPONENT(sniper::ToggleGroup)

namespace sniper {

void ToggleGroup::Join(Toggle* toggle) {
    // Destroyed toggles are pruned on each join, which keeps the list from growing with dead
    // entries.
    std::erase_if(members_, [](const Ref<Toggle>& t) { return !t; });
    if (std::none_of(members_.begin(), members_.end(), [&](const Ref<Toggle>& t) { return t.get() == toggle; }))
        members_.emplace_back(toggle);
}

void ToggleGroup::TurnOthersOff(const Toggle* lit) {
    auto members = members_;  // a change binding may join more toggles
    for (const Ref<Toggle>& t : members)
        if (t && t.get() != lit && t->group.get() == this) t->SetIsOn(false);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& t : members_)
        if (t && t->isOn() && t->group.get() == this) return t.get();
    return nullptr;
}

}  // namespace sniper
