#pragma once
// Small components that record what happens to them, shared by the core tests.
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/scene/Reflection.h"

namespace sniper::test {

/// Every lifecycle call of every Probe, in order: "A.Awake", "A.Update"...
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

class Probe : public Component {
public:
    std::string label = "?";
    int calls = 0;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Ping() { ++calls; Note("Ping"); }
    void Note(const char* what) { Journal().push_back(label + "." + what); }
    static void Reflect(ClassBuilder<Probe>& c) {
        c.Field("label", &Probe::label).Method("Ping", &Probe::Ping);
    }
};

/// Holds references of every kind, for loading and cloning.
class Holder : public Component {
public:
    int count = 0;
    float speed = 1.5f;
    bool flag = false;
    std::string text;
    Vector3 offset{0, 0, 0};
    Color tint{1, 1, 1, 1};
    Ref<GameObject> target;
    Ref<Probe> probe;
    std::vector<Ref<GameObject>> list;
    MethodBinding onDone;
    std::vector<int> numbers;
    int received = 0;
    void Receive(int v) { received = v; }
    static void Reflect(ClassBuilder<Holder>& c) {
        c.Field("count", &Holder::count).Field("speed", &Holder::speed).Field("flag", &Holder::flag)
            .Field("text", &Holder::text).Field("offset", &Holder::offset).Field("tint", &Holder::tint)
            .Field("target", &Holder::target).Field("probe", &Holder::probe).Field("list", &Holder::list)
            .Field("onDone", &Holder::onDone).Field("numbers", &Holder::numbers)
            .Method("Receive", &Holder::Receive);
    }
};

/// A fixture that starts every test from a clean engine and an empty journal.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { Journal().clear(); }
    void Frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.Frame(dt);
    }
    Engine engine;
};

}  // namespace sniper::test
