/*
 * Advances to the following scene of the build order, either after a delay or directly through the
 * free function.
 */
#include "core/NextSceneLoad.h"

#include "platform/scene/SceneManager.h"

SNIPER_COMPONENT(sniper::NextSceneLoad)

namespace sniper {

bool LoadNextSceneInBuild() {
    const int next = Scenes().activeSceneBuildIndex() + 1;
    // With three scenes, active index 2 gives 3 and is refused; a negative result or 0 is refused
    // too.
    if (next <= 0 || next >= Scenes().sceneCountInBuild()) return false;
    Scenes().LoadScene(next);
    return true;
}

void NextSceneLoad::Start() { Invoke("LoadNextScene", timeToLoad); }

void NextSceneLoad::LoadNextScene() { LoadNextSceneInBuild(); }

}  // namespace sniper
