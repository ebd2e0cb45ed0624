// The engine's per-frame costs: components updated, delayed calls fired, objects cloned
// and looked up, a scene file loaded.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/Reflection.h"

namespace sniper::bench {

class Spinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += Time::deltaTime(); }
    static void Reflect(ClassBuilder<Spinner>& c) { c.Field("angle", &Spinner::angle); }
};

class Ticker : public Component {
public:
    int ticks = 0;
    void Tick() { ++ticks; }
    static void Reflect(ClassBuilder<Ticker>& c) { c.Method("Tick", &Ticker::Tick); }
};

}  // namespace sniper::bench

SNIPER_COMPONENT(sniper::bench::Spinner)
SNIPER_COMPONENT(sniper::bench::Ticker)

namespace sniper::bench {
namespace {

// One frame with N updating components (and as many idle ones, which must cost nothing).
void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* go = engine.world().CreateObject("Spinner" + std::to_string(i));
        go->AddComponent<Spinner>();
        engine.world().CreateObject("Idle" + std::to_string(i))->AddComponent<Ticker>();
    }
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Arg(10000);

// N repeating delayed calls, all due every frame.
void BM_DelayedCallsFiring(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < state.range(0); ++i) {
        auto* t = engine.world().CreateObject("T" + std::to_string(i))->AddComponent<Ticker>();
        t->InvokeRepeating("Tick", 0.0f, 1.0f / 60);
    }
    engine.Frame(1.0f / 60);
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DelayedCallsFiring)->Arg(10000);

// Scheduling and cancelling, as level scripts do when they restart their timers.
void BM_InvokeAndCancel(benchmark::State& state) {
    Engine engine;
    auto* t = engine.world().CreateObject("T")->AddComponent<Ticker>();
    for (auto _ : state) {
        t->Invoke("Tick", 2.0f);
        t->CancelInvoke("Tick");
    }
}
BENCHMARK(BM_InvokeAndCancel);

// Cloning a 100-object tree with references inside it, then destroying the clone.
void BM_InstantiateTree(benchmark::State& state) {
    Engine engine;
    GameObject* root = engine.world().CreateObject("Template");
    for (int i = 0; i < 99; ++i) {
        GameObject* child = engine.world().CreateObject("Part" + std::to_string(i), root->transform());
        child->AddComponent<Spinner>();
    }
    root->SetActive(false);
    for (auto _ : state) {
        GameObject* clone = Instantiate(root);
        Destroy(clone);
        engine.Frame(1.0f / 60);
    }
}
BENCHMARK(BM_InstantiateTree);

// A path look-up across a scene of 10 000 objects.
void BM_FindByPath(benchmark::State& state) {
    Engine engine;
    for (int i = 0; i < 100; ++i) {
        GameObject* group = engine.world().CreateObject("Group" + std::to_string(i));
        for (int j = 0; j < 100; ++j) engine.world().CreateObject("Item" + std::to_string(j), group->transform());
    }
    for (auto _ : state) benchmark::DoNotOptimize(GameObject::Find("Group99/Item99"));
}
BENCHMARK(BM_FindByPath);

// Every content file of the game parsed from its text into a content tree, as a process
// does once (scenes, templates, graphs, the catalogue, the clip table).
void BM_ParseEveryContentFile(benchmark::State& state) {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SNIPER_CONTENT_DIR)) {
        if (entry.path().extension() != ".yaml") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& text : texts) {
            std::vector<ContentError> errors;
            benchmark::DoNotOptimize(ContentLibrary::ParseText(text, "bench", errors));
            bytes += text.size();
        }
    }
    state.counters["files"] = static_cast<double>(texts.size());
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_ParseEveryContentFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sniper::bench
