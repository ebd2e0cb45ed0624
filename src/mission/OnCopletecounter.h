#pragma once
// On the complete panel: when the panel's animation ends, the double-reward offer gives
// way to the Next button.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class OnCopletecounter : public Component {
public:
    Ref<GameObject> TwoX_reward_btn;  ///< the double-reward button
    Ref<GameObject> Next_btn;         ///< the Next button

    /// Animation-event hook: hides the double-reward button and shows Next.
    void OncompletCounter();

    static void Reflect(ClassBuilder<OnCopletecounter>& c) {
        c.Field("TwoX_reward_btn", &OnCopletecounter::TwoX_reward_btn)
            .Field("Next_btn", &OnCopletecounter::Next_btn)
            .Method("OncompletCounter", &OnCopletecounter::OncompletCounter);
    }
};

}  // namespace sniper
