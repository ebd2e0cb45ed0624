#pragma once
// An execution without tracers: `Time` seconds into the mission, unless the player has
// already fired or his killing shot is flying, the target and his victim stop where they
// are, the target fires and the victim falls, and two seconds later the mission is lost.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level45Work : public Component {
public:
    static constexpr float kFailDelay = 2.0f;

    Ref<GameObject> RealTarget;
    Ref<GameObject> civilian_to_die;
    float Time = 20.0f;  ///< s from the first run to the execution

    void Start() override { Invoke("DoAI", Time); }

    void DoAI();
    void DoFail();

    static void Reflect(ClassBuilder<Level45Work>& c);
};

}  // namespace sniper
