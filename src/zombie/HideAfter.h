#pragma once
// A pop-up of the zombie HUD that goes away by itself: each time it is shown it hides
// again `seconds` later (the "+5 sec" pop-ups, the combo's award).

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class HideAfter : public Component {
public:
    float seconds = 1.0f;  ///< how long it stays up, game seconds

    void OnEnable() override;
    void Hide();

    static void Reflect(ClassBuilder<HideAfter>& c) {
        c.Field("seconds", &HideAfter::seconds).Method("Hide", &HideAfter::Hide);
    }
};

}  // namespace sniper
