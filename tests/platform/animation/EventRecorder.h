#pragma once
// Test components that receive animation events and note each call as text.

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper::test {

/// Notes "Footstep(1)", "LoopStart", "Fade(0.25)", "Dead(gone)" as they are called.
class EventRecorder : public Component {
public:
    std::vector<std::string> calls;
    void Footstep(int n) { calls.push_back("Footstep(" + std::to_string(n) + ")"); }
    void LoopStart() { calls.push_back("LoopStart"); }
    void Fade(float f) { calls.push_back("Fade(" + FieldTraits<float>::Describe(f) + ")"); }
    void Dead(const std::string& why) { calls.push_back("Dead(" + why + ")"); }

    static void Reflect(ClassBuilder<EventRecorder>& c) {
        c.Method("Footstep", &EventRecorder::Footstep)
            .Method("LoopStart", &EventRecorder::LoopStart)
            .Method("Fade", &EventRecorder::Fade)
            .Method("Dead", &EventRecorder::Dead);
    }
};

/// Also answers "Footstep", and sends its animator to `target` when it hears it.
class StateJumper : public Component {
public:
    std::string target;
    int heard = 0;
    void Footstep(int) {
        ++heard;
        if (!target.empty()) GetComponent<Animator>()->Play(target);
    }
    static void Reflect(ClassBuilder<StateJumper>& c) { c.Method("Footstep", &StateJumper::Footstep); }
};

}  // namespace sniper::test
