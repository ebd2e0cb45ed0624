/*
 * Holds at most one pending scene request and carries it out when FinishFrame is called, not at
 * the moment of the request. Both kinds of request fill the same slot, so a newer one replaces the
 * one waiting. FinishFrame counts down the asynchronous delay, then waits for the handle's
 * permission before LoadNow swaps the scenes.
 */
#include "platform/scene/SceneManager.h"

#include "platform/engine/Engine.h"

namespace sniper {

namespace {
// An asynchronous load reports progress over this many frames before it can activate.
constexpr int kAsyncFrames = 3;
}  // namespace

SceneManager::SceneManager(ContentLibrary& content, World& world, Trace& trace)
    : content_(content), world_(world), trace_(trace) {}

void SceneManager::LoadScene(const std::string& name) {
    if (!content_.HasScene(name)) {
        Log("LoadScene: no scene named \"" + name + "\"");
        return;
    }
    pending_ = std::make_shared<SceneLoad>();
    pending_->scene = name;
    pending_->progress = 0.9f;
    asyncFrames_ = 0;
}

void SceneManager::LoadScene(int buildIndex) {
    const auto& order = content_.buildOrder();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(order.size())) {
        Log("LoadScene: no scene at build index " + std::to_string(buildIndex));
        return;
    }
    LoadScene(order[static_cast<std::size_t>(buildIndex)]);
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
    auto load = std::make_shared<SceneLoad>();
    load->scene = name;
    if (!content_.HasScene(name)) {
        Log("LoadSceneAsync: no scene named \"" + name + "\"");
        // The handle comes back already finished, so code waiting on it does not wait forever; a
        // load already pending is left alone.
        load->isDone = true;
        return load;
    }
    pending_ = load;
    asyncFrames_ = kAsyncFrames;
    return load;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int buildIndex) {
    const auto& order = content_.buildOrder();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(order.size())) {
        Log("LoadSceneAsync: no scene at build index " + std::to_string(buildIndex));
        auto load = std::make_shared<SceneLoad>();
        load->isDone = true;
        return load;
    }
    return LoadSceneAsync(order[static_cast<std::size_t>(buildIndex)]);
}

void SceneManager::ReloadActiveScene() {
    int index = activeSceneBuildIndex();
    // A negative index means the active scene is outside the build order, so it is reloaded by
    // name; with no active scene nothing happens.
    if (index >= 0)
        LoadScene(index);
    else if (!active_.empty())
        LoadScene(active_);
}

int SceneManager::activeSceneBuildIndex() const { return content_.BuildIndexOf(active_); }

int SceneManager::sceneCountInBuild() const { return static_cast<int>(content_.buildOrder().size()); }

bool SceneManager::FinishFrame() {
    if (!pending_) return false;
    if (asyncFrames_ > 0) {
        --asyncFrames_;
        // With kAsyncFrames at 3, successive calls report 0.3, 0.6 and 0.9; the fourth call is the
        // first that can activate.
        pending_->progress = 0.9f * static_cast<float>(kAsyncFrames - asyncFrames_) / kAsyncFrames;
        return false;
    }
    if (!pending_->allowSceneActivation) return false;
    // The slot is emptied before loading, so a scene requested during LoadNow stays pending for a
    // later call.
    auto load = std::move(pending_);
    pending_.reset();
    LoadNow(load->scene);
    load->progress = 1.0f;
    load->isDone = true;
    return true;
}

bool SceneManager::LoadNow(const std::string& name) {
    Engine* engine = Engine::Current();
    // Sent before the unload, while the old scene's objects still exist.
    if (engine && !active_.empty()) engine->NotifySceneUnloading(active_);
    world_.UnloadActiveScene();
    active_ = name;
    auto errors = content_.LoadScene(name);
    // On errors active_ already holds the new name, but the engine gets no loaded notice; the
    // trace carries just the first error.
    if (!errors.empty()) {
        for (const auto& e : errors) ReportContentError(e.ToString());
        trace_.Emit("scene", {{"name", name}, {"error", errors.front().ToString()}});
        return false;
    }
    trace_.Emit("scene", {{"name", name}});
    if (engine) engine->NotifySceneLoaded(name);
    return true;
}

SceneManager& Scenes() { return Engine::Get().scenes(); }

}  // namespace sniper
