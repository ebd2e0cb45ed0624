#pragma once
// Scenes by name and build index. A load replaces the active scene whole: at the end of
// the frame every object not marked persistent is destroyed, then the new scene's objects
// are built and woken. An asynchronous load makes progress over a few frames first.

#include <memory>
#include <string>

namespace sniper {

class ContentLibrary;
class World;
class Trace;

/// A scene load in progress.
struct SceneLoad {
    std::string scene;
    float progress = 0;                ///< 0 to 0.9 while loading, 1 once activated
    bool allowSceneActivation = true;  ///< held at 0.9 while false
    bool isDone = false;
};

class SceneManager {
public:
    SceneManager(ContentLibrary& content, World& world, Trace& trace);

    /// Loads at the end of this frame. Unknown names are reported and ignored.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    /// Loads over the coming frames; the returned handle reports progress.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
    /// Reloads the active scene by its build index.
    void ReloadActiveScene();

    const std::string& activeSceneName() const { return active_; }
    int activeSceneBuildIndex() const;
    int sceneCountInBuild() const;
    /// True between a load request and its activation.
    bool isLoading() const { return static_cast<bool>(pending_); }

    /// End of frame: advances an async load and performs a due load. Returns true when a
    /// scene was activated this frame.
    bool FinishFrame();
    /// Loads a scene now (launch, tests). Returns false (and reports) on content errors.
    bool LoadNow(const std::string& name);

private:
    ContentLibrary& content_;
    World& world_;
    Trace& trace_;
    std::string active_;
    std::shared_ptr<SceneLoad> pending_;
    int asyncFrames_ = 0;
};

/// The current engine's scene manager.
SceneManager& Scenes();

}  // namespace sniper
