#pragma once
// Waits, once a frame, until an object named "Trigger" exists, then remembers it and tags
// it "Player" so that trigger volumes watching for the player react to it.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/schedule/Routine.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class sample : public Component {
public:
    static constexpr const char* kTriggerName = "Trigger";
    static constexpr const char* kPlayerTag = "Player";

    Ref<GameObject> advpla;  ///< designer reference, not used
    Ref<GameObject> ta;      ///< the "Trigger" object once found

    void Start() override { StartRoutine(WaitForTrigger()); }

    static void Reflect(ClassBuilder<sample>& c) { c.Field("advpla", &sample::advpla).Field("ta", &sample::ta); }

private:
    Routine WaitForTrigger();
};

}  // namespace sniper
