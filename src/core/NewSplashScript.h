#pragma once
// The splash of the entry scene. It writes the per-launch and first-run settings, picks
// where the player goes (the tutorial mission on a first run, the menu for a returning
// player) and loads it 2 + 7 seconds later, or earlier when its button is pressed once
// the choice is made.

#include <memory>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class GameObject;
struct SceneLoad;

class NewSplashScript : public Component {
public:
    static constexpr float kChooseDelay = 2.0f;  ///< seconds from the splash to the choice
    static constexpr float kLoadDelay = 7.0f;    ///< seconds from the choice to the load

    Ref<GameObject> loading_panel;  ///< shown while the next scene loads
    std::string _scene_name;        ///< the scene it will load (chosen by StartingWork)

    /// Time scale 1, the per-launch promotion flag, the sound defaults, the analytics
    /// entry event; schedules StartingWork.
    void Start() override;

    /// Writes the start time once, picks the next scene (writing the first-run defaults
    /// on a first run) and schedules _loading.
    void StartingWork();
    /// Starts loading the chosen scene in the background and shows the loading panel.
    /// Does nothing before StartingWork has chosen, or once loading has begun.
    void _loading();
    /// The splash's button: loads at once (ignored until a scene is chosen).
    void BackBtnSetting();

    static void Reflect(ClassBuilder<NewSplashScript>& c) {
        c.Field("loading_panel", &NewSplashScript::loading_panel)
            .Field("_scene_name", &NewSplashScript::_scene_name)
            .Method("StartingWork", &NewSplashScript::StartingWork)
            .Method("_loading", &NewSplashScript::_loading)
            .Method("BackBtnSetting", &NewSplashScript::BackBtnSetting);
    }

private:
    bool sceneChosen_ = false;
    std::shared_ptr<SceneLoad> load_;  // the load in progress, once started
};

}  // namespace sniper
