/*
 * Drives one engine's world, scenes, services and settings store through a fixed order of steps
 * each frame. Frame turns real time into scaled time, spends it on fixed steps and then on the
 * per-frame passes, and leaves destroys, scene changes and the store's commit to the end. A static
 * pointer names the current engine for free functions such as Log; the constructor, Frame and the
 * destructor each set it. Events go out through the trace, stamped from the clock.
 */
#include "platform/engine/Engine.h"

#include <algorithm>

#include <cstdio>
#include <cstdlib>

namespace sniper {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineOptions options)
    : random_(options.seed),
      store_(options.store ? std::move(options.store) : StoredSettings::InMemory()),
      world_(std::make_unique<World>()),
      content_(std::make_unique<ContentLibrary>(options.contentDir)) {
    previous_ = current_;
    current_ = this;
    scenes_ = std::make_unique<SceneManager>(*content_, *world_, trace_);
    // Reads the clock when an event is emitted, so events from a fixed step carry the fixed time.
    trace_.SetStamp([this](TraceEvent& e) {
        e.frame = clock_.frameCount;
        e.time = clock_.inFixedStep ? clock_.fixedTime : clock_.time;
        e.real = clock_.realTime;
    });
    if (options.traceStoreWrites) {
        store_->SetWriteObserver([this](const std::string& key, const StoredSettings::Value& value) {
            TraceValue v = std::visit([](const auto& x) { return TraceValue(x); }, value);
            trace_.Emit("pref", {{"key", key}, {"value", v}});
        });
    }
}

Engine::~Engine() {
    // Code run by the teardown may ask for the current engine, so it must be this one. The world
    // goes before the services, which its components can thus still reach, and the commit comes
    // after both to catch their last writes.
    current_ = this;
    world_->Clear();
    routines_.Clear();
    scheduler_.Clear();
    services_.clear();
    CommitStore();
    // The observer captures this engine, so it must not outlast it.
    store_->SetWriteObserver({});
    current_ = previous_;
}

Engine& Engine::Get() {
    if (!current_) {
        std::fputs("fatal: no engine is running\n", stderr);
        std::abort();
    }
    return *current_;
}

void Engine::Frame(float realDt) {
    // Restored at the end, so a frame run inside another engine's frame hands control back to it.
    Engine* outer = current_;
    current_ = this;
    if (realDt < 0) realDt = 0;
    ++clock_.frameCount;
    clock_.unscaledDeltaTime = realDt;
    clock_.realTime += realDt;
    // Fixed for the whole frame: a time scale changed midway alters the amount of time only from
    // the next frame.
    const float scaled = realDt * clock_.timeScale;

    // 1. work posted from other threads, then input
    dispatcher_.RunPending();
    input_.BeginFrame();

    // 2. fixed steps
    world_->RunPendingStarts();
    fixedAccumulator_ += scaled;
    clock_.inFixedStep = true;
    clock_.deltaTime = clock_.fixedDeltaTime;
    // With a step of 0.02, 0.05 seconds run two steps and carry 0.01 over. The 1e-7 lets a step
    // run when rounding leaves the sum a hair short. The time scale is tested on each turn, so a
    // step that sets it to 0 stops those still due.
    while (fixedAccumulator_ + 1e-7 >= clock_.fixedDeltaTime && clock_.timeScale > 0) {
        fixedAccumulator_ -= clock_.fixedDeltaTime;
        clock_.fixedTime += clock_.fixedDeltaTime;
        world_->RunPass(FramePass::Fixed);
        for (auto& s : services_) s.service->OnFixedStep(clock_.fixedDeltaTime);
    }
    clock_.inFixedStep = false;

    // 3. Update
    clock_.time += scaled;
    clock_.deltaTime = scaled;
    // Starts queued during the fixed steps run before this frame's Update.
    world_->RunPendingStarts();
    world_->RunPass(FramePass::Update);

    // 4. DelayedCalls, then Routines
    scheduler_.FireDue(clock_.time);
    routines_.Step(clock_.time, clock_.realTime, clock_.frameCount);

    // 5. navigation agents, animators
    for (auto& s : services_) s.service->OnAnimate(scaled);

    // 6. LateUpdate
    world_->RunPass(FramePass::Late);

    // 7. destroys, a pending scene load, services, the store's commit
    world_->FlushDestroys(clock_.time);
    scenes_->FinishFrame();
    for (auto& s : services_) s.service->OnFrameEnd();
    // One commit takes in all of the frame's writes.
    CommitStore();
    current_ = outer;
}

void Engine::CommitStore() {
    if (store_->PendingWrites() > 0) store_->Commit();
}

void Engine::SetTimeScale(float scale) {
    // Only NaN differs from itself; like a negative scale, it becomes 0, which stops scaled time.
    if (scale < 0 || scale != scale) scale = 0;
    if (scale == clock_.timeScale) return;
    clock_.timeScale = scale;
    trace_.Emit("timescale", {{"value", scale}});
}

void Engine::SetApplicationPaused(bool paused) {
    // Collected before any call, because a callback may create or destroy objects during the walk;
    // the refs are tested again below for components gone by then.
    std::vector<Ref<Component>> live;
    world_->ForEachObject([&](GameObject* go) {
        for (const auto& c : go->components())
            if (c->IsActiveAndEnabled()) live.emplace_back(c.get());
    });
    for (auto& r : live)
        if (r) r->OnApplicationPause(paused);
}

void Engine::SetApplicationFocus(bool focused) {
    std::vector<Ref<Component>> live;
    world_->ForEachObject([&](GameObject* go) {
        for (const auto& c : go->components())
            if (c->IsActiveAndEnabled()) live.emplace_back(c.get());
    });
    for (auto& r : live)
        if (r) r->OnApplicationFocus(focused);
}

void Engine::Quit() {
    // Later calls do nothing, so the trace shows one quit.
    if (quit_) return;
    quit_ = true;
    trace_.Emit("quit", {});
}

void Engine::NotifySceneUnloading(const std::string& scene) {
    for (auto& s : services_) s.service->OnSceneUnloading(scene);
}

void Engine::NotifySceneLoaded(const std::string& scene) {
    for (auto& s : services_) s.service->OnSceneLoaded(scene);
}

// Aborts without an engine, through Get, whereas Log and ReportContentError do nothing.
StoredSettings& Prefs() { return Engine::Get().store(); }

void Log(const std::string& message) {
    if (Engine* e = Engine::Current()) e->trace().Emit("log", {{"message", message}});
}

void Engine::ReportContentError(const std::string& error) {
    // Callers may report the same error repeatedly, as ClipTable::Current does; it is kept and
    // traced once.
    if (std::find(contentErrors_.begin(), contentErrors_.end(), error) != contentErrors_.end()) return;
    contentErrors_.push_back(error);
    trace_.Emit("log", {{"message", "content: " + error}});
}

void ReportContentError(const std::string& error) {
    if (Engine* e = Engine::Current()) e->ReportContentError(error);
}

}  // namespace sniper
