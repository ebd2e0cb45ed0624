#pragma once
// A tiny component that UI bindings in the tests call, recording what reached it.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper::test {

class UiProbe : public Component {
public:
    std::vector<std::string> calls;   // "Clicked", "Fire(1)", "Zoom(2.5)", ...
    std::vector<float> values;        // float arguments in order

    void Clicked() { calls.push_back("Clicked"); }
    void Fire(int v) { calls.push_back("Fire(" + std::to_string(v) + ")"); }
    void Zoom(float v) {
        calls.push_back("Zoom");
        values.push_back(v);
    }
    void Lit(bool on) { calls.push_back(on ? "Lit(on)" : "Lit(off)"); }

    static void Reflect(ClassBuilder<UiProbe>& c) {
        c.Method("Clicked", &UiProbe::Clicked)
            .Method("Fire", &UiProbe::Fire)
            .Method("Zoom", &UiProbe::Zoom)
            .Method("Lit", &UiProbe::Lit);
    }
};

}  // namespace sniper::test
