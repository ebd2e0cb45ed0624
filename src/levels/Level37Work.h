/*
 * Schedules one delayed call at the start, whose body in the source file sends the actors held in
 * the reflected fields running.
 */
#pragma once
// Twenty seconds in, four of the crowd break into a run.

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level37Work : public Component {
public:
    static constexpr float kRunAfter = 20.0f;

    // An entry for which no Behaviour_AI is found is skipped by StartRun without holding back the
    // others.
    Ref<GameObject> FunkyBoy, BlackShirtShort, WhiteBeared, FemaleWithCoat;

    // The string has to match the name registered in Reflect.
    void Start() override { Invoke("StartRun", kRunAfter); }
    void StartRun();

    static void Reflect(ClassBuilder<Level37Work>& c) {
        c.Field("FunkyBoy", &Level37Work::FunkyBoy)
            .Field("BlackShirtShort", &Level37Work::BlackShirtShort)
            .Field("WhiteBeared", &Level37Work::WhiteBeared)
            .Field("FemaleWithCoat", &Level37Work::FemaleWithCoat)
            .Method("StartRun", &Level37Work::StartRun);
    }
};

}  // namespace sniper
