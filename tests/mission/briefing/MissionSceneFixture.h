#pragma once
// A mission scene as a new process plays it: the class-wide values that outlive scenes
// (the mode, the device tier, the gun's state, the menu flag, the mission statistics)
// back at their start, and the store as the splash leaves it on a first launch.
//

#include <string>

#include "ads/_ads_manager.h"
#include "analytics/AnalyticScript.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "frontend/MainMenu.h"
#include "mission/mission_briefing_script.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/scene/Reflection.h"
#include "platform/store/StoredSettings.h"
#include "support/GameFixture.h"
#include "weapon/Gun.h"


namespace sniper::test {

class MissionSceneTest : public GameFixture {
protected:
    MissionSceneTest() {
        mode_selection_script::game_mode_number = 0;
        _ads_manager::deviceCalliber = DeviceCalliber::lowDevice;
        MainMenu::menuPanel = false;
        Gun::Active = true;
        Gun::Var1 = Gun::dummyVar = 0;
        Gun::HeadshotCounter = Gun::BodyShotCounter = Gun::running_killing_counter = 0;
        AnalyticScript::ResetAll();
    }

    /// The first-run defaults the splash writes before it sends a new player into the
    /// tutorial ("GameStates" stays 0).
    void PrepareFirstLaunch() {
        StoredSettings& p = Prefs();
        p.SetInt(keys::OneTimeWork, 1);
        p.SetInt(keys::gun, 0);
        p.SetInt(keys::Composed(keys::gun, 0), 1);
        p.SetInt(keys::Composed(keys::gun, 15), 1);
        p.SetInt(keys::Sniper, 0);
        p.SetInt(keys::Assault, 15);
        p.SetInt(keys::LMG, 27);
        p.SetInt(keys::Composed(keys::bullet, 0), 1);
        p.SetInt(keys::level_num, 0);
        p.SetInt(keys::kc_coins, 15);
        p.SetFloat(keys::music, 1.0f);
        p.SetFloat(keys::sound, 1.0f);
        p.SetInt(keys::sounds_firsttime, 1);
        p.SetString(keys::GameStartTime, "2024-01-01 10:00:00");
    }

    /// A returning player with the given mission of `mode` selected.
    void PrepareMission(int mode, int index) {
        PrepareFirstLaunch();
        Prefs().SetInt(keys::GameStates, 3);
        Prefs().SetInt(keys::tutorial_level, 1);
        Prefs().SetInt(keys::level_tutorial_comp_check, 1);
        mode_selection_script::game_mode_number = mode;
        if (keys::Key selected = keys::SelectedKey(mode)) Prefs().SetInt(selected, index);
    }

    /// Loads the mission scene and runs its first frame (the briefing's start).
    void StartScene(const std::string& name = "MyLevels") {
        LoadScene(name);
        Frames(1);
    }

    mission_briefing_script* briefing() const { return mission_briefing_script::instance.get(); }
    GameObject* mission() const { return briefing() ? briefing()->mylevel.get() : nullptr; }
};

}  // namespace sniper::test
