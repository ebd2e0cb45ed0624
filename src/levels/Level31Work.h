#pragma once
// A time limit: two minutes after the start the helicopter is about to leave and, ten
// seconds on, the mission is lost unless the killing shot has flown or the mission has
// already failed.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level31Work : public Component {
public:
    static constexpr float kWarnAfter = 120.0f, kFailAfter = 10.0f;

    void Start() override { Invoke("DoWork", kWarnAfter); }
    void DoWork();
    void Failure();

    static void Reflect(ClassBuilder<Level31Work>& c) {
        c.Method("DoWork", &Level31Work::DoWork).Method("Failure", &Level31Work::Failure);
    }
};

}  // namespace sniper
