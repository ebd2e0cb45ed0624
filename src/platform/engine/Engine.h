#pragma once
// The engine: owns the world, clocks, scheduling, scenes, content, the store, the trace,
// the random generator, input and the services (physics, navigation, animation, audio, UI,
// analytics, ...), and runs one frame at a time:
//
//   1. posted main-thread work, then input;
//   2. as many fixed steps (0.02 s) as the scaled time calls for: FixedUpdate, then each
//      service's fixed step (the physics step and its trigger and collision callbacks);
//   3. Update;
//   4. due DelayedCalls, then due Routines;
//   5. each service's animate step (navigation agents, animators and their events);
//   6. LateUpdate;
//   7. destroys, a pending scene load, each service's frame end, and the store's commit.
//
// Start runs at the start points before steps 2 and 3 for components added since.
// One engine is current at a time (the last one constructed); game code reaches it through
// the free accessors (Time, Random, Scenes(), Prefs(), CurrentWorld(), ...).

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/input/Input.h"
#include "platform/object/World.h"
#include "platform/random/Random.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/schedule/Dispatcher.h"
#include "platform/schedule/RoutineRunner.h"
#include "platform/schedule/Scheduler.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"

namespace sniper {

class Engine;

/// A service with a part in the frame. Hooks run in the order services were added.
class Subsystem {
public:
    virtual ~Subsystem() = default;
    virtual void OnFixedStep(float dt) {}     ///< step 2, after FixedUpdate
    virtual void OnAnimate(float dt) {}       ///< step 5 (dt scaled)
    virtual void OnFrameEnd() {}              ///< step 7, after destroys and scene loads
    virtual void OnSceneLoaded(const std::string& scene) {}
    virtual void OnSceneUnloading(const std::string& scene) {}
};

struct EngineOptions {
    std::filesystem::path contentDir;          ///< the content/ directory
    std::unique_ptr<StoredSettings> store;     ///< defaults to an in-memory store
    std::uint64_t seed = 1;
    bool traceStoreWrites = true;              ///< report every store write to the trace
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The current engine; aborts with a message when there is none.
    static Engine& Get();
    static Engine* Current() { return current_; }

    World& world() { return *world_; }
    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    RoutineRunner& routines() { return routines_; }
    ContentLibrary& content() { return *content_; }
    SceneManager& scenes() { return *scenes_; }
    StoredSettings& store() { return *store_; }
    Trace& trace() { return trace_; }
    RandomGenerator& random() { return random_; }
    Dispatcher& dispatcher() { return dispatcher_; }
    Input& input() { return input_; }

    /// Adds a service; the engine owns it. One service per type.
    template <class T> T& AddService(std::unique_ptr<T> service) {
        T& ref = *service;
        services_.push_back({std::type_index(typeid(T)), std::move(service)});
        return ref;
    }
    template <class T> T* GetService() const {
        for (const auto& s : services_)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.service.get());
        return nullptr;
    }

    /// Runs one frame whose real step is `realDt` seconds.
    void Frame(float realDt);
    /// Sets the time scale (reported to the trace when it changes).
    void SetTimeScale(float scale);
    /// Application pause and focus, delivered to every live component.
    void SetApplicationPaused(bool paused);
    void SetApplicationFocus(bool focused);
    /// Asks the front end to close the application.
    void Quit();
    bool quitRequested() const { return quit_; }

    /// A content error met while playing ("templates/a.yaml:12: Guard1.hp: expected an
    /// integer"): a scene, template, catalogue or graph the game needed and could not use.
    /// It goes to the trace as a "content: " log line and is kept (once per text); the
    /// front end ends the run on it rather than play a mission that is not all there.
    void ReportContentError(const std::string& error);
    const std::vector<std::string>& contentErrors() const { return contentErrors_; }

    /// Called by the scene manager around a scene change (services rebuild their state).
    void NotifySceneUnloading(const std::string& scene);
    void NotifySceneLoaded(const std::string& scene);

private:
    void CommitStore();
    struct ServiceEntry {
        std::type_index type;
        std::unique_ptr<Subsystem> service;
    };
    static Engine* current_;
    Engine* previous_ = nullptr;

    Clock clock_;
    Trace trace_;
    RandomGenerator random_;
    Dispatcher dispatcher_;
    Input input_;
    std::unique_ptr<StoredSettings> store_;
    std::unique_ptr<World> world_;
    Scheduler scheduler_;
    RoutineRunner routines_;
    std::unique_ptr<ContentLibrary> content_;
    std::unique_ptr<SceneManager> scenes_;
    std::vector<ServiceEntry> services_;
    double fixedAccumulator_ = 0;
    bool quit_ = false;
    std::vector<std::string> contentErrors_;
};

/// The current engine's store: `Prefs().GetInt("level_num")`.
StoredSettings& Prefs();
/// A line for the trace ("log" event); shown by the runner.
void Log(const std::string& message);
/// `Engine::ReportContentError` on the current engine (a log line when there is none).
void ReportContentError(const std::string& error);

}  // namespace sniper
