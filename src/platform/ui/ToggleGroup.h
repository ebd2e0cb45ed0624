#pragma once
// Makes its toggles exclusive: at most one is on. Toggles join the group named in their
// `group` field when they wake or first switch on.

#include <vector>

#include "platform/scene/Reflection.h"
#include "platform/ui/UIElement.h"

namespace sniper {

class Toggle;

class ToggleGroup : public UIElement {
public:
    /// Whether clicking the lit toggle may switch it off (leaving none on).
    bool allowSwitchOff = false;

    void Join(Toggle* toggle);
    /// Switches every other member off (with notification).
    void TurnOthersOff(const Toggle* lit);
    /// The first member that is on, or nullptr.
    Toggle* ActiveToggle() const;

    static void Reflect(ClassBuilder<ToggleGroup>& c) { c.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

private:
    std::vector<Ref<Toggle>> members_;  // joined toggles; destroyed ones read null
};

}  // namespace sniper
