#pragma once
// A mission in which enemies shoot back: the referee with its target counter and roster,
// the briefing with the player rig, and a HUD that carries what the return-fire scripts
// touch (the blood overlay, the white flash, the cut-scene panels and texts, the controls).
#include <string>

#include "core/StoredKeys.h"
#include "levels/ReturnFireScript.h"
#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"
#include "platform/store/StoredSettings.h"
#include "platform/ui/Image.h"
#include "support/GameFixture.h"
#include "weapon/Gun.h"

namespace sniper::test {

inline std::string RefereeYaml(int targets) {
    return "name: Referee\n"
           "components:\n"
           "  - GameStat: {}\n"
           "  - EnemyCounter: { _totalEnemies: " + std::to_string(targets) + ", enemyCheck: true }\n"
           "  - mission_initial_work: {}\n"
           "  - mission_briefing_script: { enabled: false, player: /Rig, enemy_focus_camera: /CutCam }\n";
}

inline const char* kRigAndHud = R"Y(
name: Rig
tag: Player
components:
  - FPSController: {}
children:
  - name: Cube
    tag: PlayerCube
    position: [0, 0, -50]
)Y";

inline const char* kHud = R"Y(
name: HUD
components:
  - UIManager:
      bloodImg: HUD/Blood
      white_cut_scene_panel: HUD/White
      briefingPanel: HUD/Briefing
      briefingPanelCutScene: HUD/CutPanel
      short_briefing_text_cut_scene: "HUD/CutPanel/Short#Text"
      long_briefing_text_cut_scene: "HUD/CutPanel/Long#Text"
      controllerPanel: HUD/Controls
      failPanel: HUD/FailPanel
children:
  - name: Blood
    active: false
    components: [ {Image: {color: [0.7, 0, 0, 0.5]}} ]
  - name: White
    active: false
  - name: Briefing
    active: false
  - name: CutPanel
    active: false
    children:
      - name: Short
        components: [ {Text: {}} ]
      - name: Long
        components: [ {Text: {}} ]
  - name: Controls
  - name: FailPanel
    active: false
)Y";

inline const char* kCutCam = R"Y(
name: CutCam
active: false
components:
  - briefing_cam_work: {}
)Y";

class FightFixture : public GameFixture {
protected:
    /// The mission with `targets` to kill; the gun usable and in play.
    void Mission(int targets) {
        // A player past the tutorial, so the HUD leaves the counter as the mission set it.
        Prefs().SetInt(keys::tutorial_level, 1);
        Prefs().SetInt(keys::GameStates, 4);
        Gun::Var1 = 0;
        Gun::dummyVar = 0;
        Gun::Active = true;
        ASSERT_TRUE(Load(kRigAndHud));
        ASSERT_TRUE(Load(kCutCam));
        ASSERT_TRUE(Load(kHud));
        ASSERT_TRUE(Load(RefereeYaml(targets)));
    }
    void TearDown() override {
        Gun::Var1 = 0;
        Gun::Active = true;
    }
    std::size_t Lost() const { return trace.Count("result", {{"value", "lost"}}); }
    std::size_t Won() const { return trace.Count("result", {{"value", "won"}}); }
    float OverlayAlpha() { return Find("HUD/Blood")->GetComponent<Image>()->color.w; }
    void SetTargets(int n) { EnemyCounter::instance->_totalEnemies = n; }
    template <class T> T* Script(const std::string& path) { return Find(path)->GetComponent<T>(); }
};

}  // namespace sniper::test
