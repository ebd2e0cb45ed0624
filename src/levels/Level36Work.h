#pragma once
// A countdown in whole seconds: while any target is left and `TimeFlag` is set, `time` goes
// down by one each second; at 0 the mission is lost (once). Killing the last target stops
// the count.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level36Work : public Component {
public:
    static constexpr float kTick = 1.0f;

    int time = 60;
    bool TimeFlag = false;

    void Start() override { Invoke("myFun", kTick); }
    void Update() override;
    void myFun();

    static void Reflect(ClassBuilder<Level36Work>& c) {
        c.Field("time", &Level36Work::time).Field("TimeFlag", &Level36Work::TimeFlag).Method("myFun", &Level36Work::myFun);
    }
};

}  // namespace sniper
