#pragma once
// The mission scene with its HUD, as a new process would load it, and a small mission to
// put in it: mission data, the roster and the targets, as the briefing would instantiate.
#include <algorithm>
#include <string>

#include "../../core/SpineFixture.h"
#include "ads/_ads_manager.h"
#include "analytics/MobileAnalyticsManager.h"
#include "core/StoredKeys.h"
#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"
#include "mission/mission_briefing_script.h"
#include "platform/camera/Camera.h"
#include "platform/object/World.h"
#include "platform/store/StoredSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace sniper::test {

class HudFixture : public SpineFixture {
protected:
    HudFixture() { _ads_manager::deviceCalliber = DeviceCalliber::lowDevice; }
    ~HudFixture() override { _ads_manager::deviceCalliber = DeviceCalliber::lowDevice; }

    /// A player past the tutorial, on mission `selected` of `mode` with `progress` beaten.
    void Player(int mode, int selected, int progress) {
        mode_selection_script::game_mode_number = mode;
        Prefs().SetInt(keys::tutorial_level, 1);
        Prefs().SetInt(keys::level_tutorial_comp_check, 1);
        Prefs().SetInt(keys::GameStates, 5);
        Prefs().SetFloat(keys::sound, 1.0f);
        if (keys::Key s = keys::SelectedKey(mode)) Prefs().SetInt(s, selected);
        if (keys::Key p = keys::ProgressKey(mode)) Prefs().SetInt(p, progress);
    }

    /// Loads the mission scene now; nothing has run yet.
    void Scene(const std::string& name = "MyLevels") {
        LoadScene(name);
        ASSERT_TRUE(UIManager::instance);
        ASSERT_TRUE(EnemyCounter::instance);
    }

    /// The mission of the scene, in place of the one the briefing put in when it first
    /// ran: its data, its roster (whose one mission object, Props, stands switched off
    /// during the briefing) and `targets` targets. Runs the scene's first frame.
    GameObject* Mission(int targets, const std::string& failReason = "") {
        Frames(1);
        mission_briefing_script* briefing = mission_briefing_script::instance.get();
        if (briefing && briefing->mylevel) Destroy(briefing->mylevel.get());
        std::string yaml =
            "name: Mission\n"
            "components:\n"
            "  - LevelData:\n"
            "      textTarget: \"Target: the courier\"\n"
            "      shortBriefing: \"Stop the deal\"\n"
            "      detailBriefing: \"The courier <color=#ff0000>must</color> not leave\"\n"
            "      failReasonStatement: \"" + failReason + "\"\n"
            "      missionNum: \"MISSION 4\"\n"
            "      enemyCount: " + std::to_string(targets) + "\n"
            "  - mission_initial_work: { objects_of_levels: [Props] }\n"
            "children:\n"
            "  - name: Props\n";
        for (int i = 0; i < targets; ++i)
            yaml += "  - name: Target" + std::to_string(i) + "\n    components: [ {DamageManager: {hp: 100}} ]\n";
        GameObject* m = Load(yaml);
        if (briefing) briefing->mylevel = m;
        // The analytics wrapper as the splash leaves it: bringing its SDK up, which answers
        // within a frame or two.
        GameObject* wrapper = Load("name: Analytics\ncomponents: [ {MobileAnalyticsManager: {}} ]\n");
        wrapper->GetComponent<MobileAnalyticsManager>()->Initilize();
        return m;
    }

    UIManager& Hud() { return *UIManager::instance; }
    Text* TextAt(const std::string& path) {
        GameObject* go = Find(path);
        return go ? go->GetComponent<Text>() : nullptr;
    }
    /// Whether the camera on `path` draws (true when the scene has no such camera).
    bool CameraOn(const std::string& path) {
        GameObject* go = Find(path);
        Camera* camera = go ? go->GetComponent<Camera>() : nullptr;
        return !camera || camera->IsEnabled();
    }
    bool Shown(const std::string& path) {
        GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    /// Taps a button as the player would; false when it did not count.
    bool Tap(const std::string& path) {
        GameObject* go = Find(path);
        Button* b = go ? go->GetComponent<Button>() : nullptr;
        return b && b->Click();
    }
    /// Game-clock stamp of the first trace event of `kind` matching `match`, or -1.
    double FirstTime(const std::string& kind, std::initializer_list<std::pair<std::string, std::string>> match) {
        auto found = trace.Find(kind, match);
        return found.empty() ? -1.0 : found.front()->time;
    }

    /// The "levelstart" events the HUD sent through the mobile analytics wrapper.
    size_t LevelStartsSent() { return trace.Count("analytics", {{"service", "mobile"}, {"name", "levelstart"}}); }
};

}  // namespace sniper::test
