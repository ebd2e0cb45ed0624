#pragma once
// A small mission for the level scripts: the referee, the target counter, the roster, a
// HUD with what a failure and a warning touch, and actors built the way the missions build
// them (controller, animator, health). Each test loads its own script beside them.
#include <string>

#include <gtest/gtest.h>

#include "actors/Behaviour_AI.h"
#include "actors/DamageManager.h"
#include "analytics/AnalyticScript.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "support/GameFixture.h"
#include "weapon/Gun.h"

namespace sniper::test {

inline const char* kLevelHud = R"Y(
name: HUD
components:
  - UIManager:
      failReason: "HUD/FailPanel/Reason#Text"
      failPanel: HUD/FailPanel
      completePanel: HUD/CompletePanel
      controllerPanel: HUD/Controller
      warningImg: HUD/WarningImg
      targetText: "HUD/TargetText#Text"
      level17_text: "HUD/Level17Text#Text"
children:
  - name: Scope
  - name: Controller
  - { name: WarningImg, active: false }
  - { name: TargetText, components: [Text: {}] }
  - { name: Level17Text, active: false, components: [Text: {}] }
  - name: FailPanel
    active: false
    children:
      - { name: Reason, components: [Text: {}] }
  - { name: CompletePanel, active: false }
  - name: Sounds
    components:
      - AudioSource: { playOnAwake: false }
      - SoundControllerGamePlay: { audioSource: "HUD/Sounds#AudioSource", levelFailed: level_failed }
)Y";

/// An actor as the missions carry one, off the navigation mesh.
inline std::string Actor(const std::string& name, const std::string& extra = "", bool active = true) {
    return "  - name: " + name + "\n    active: " + (active ? "true" : "false") +
           "\n    components:\n      - Animator: { controller: Human }\n      - DamageManager: { hp: 100 }\n"
           "      - Behaviour_AI: { anim: \"Mission/" + name + "#Animator\", can_run: true, can_getscared: true }\n" +
           extra;
}

class LevelScriptTest : public GameFixture {
protected:
    void SetUp() override {
        mode_selection_script::game_mode_number = mode_selection_script::kCampaign;
        Prefs().SetInt(keys::tutorial_level, 1);
        Prefs().SetInt(keys::GameStates, 4);
        Gun::Active = true;
        Gun::Var1 = Gun::dummyVar = 0;
        AnalyticScript::totalNumberOfFailed = 0;
    }

    /// The mission with `actors` (from Actor()) and `more` children; `targets` to kill.
    void Mission(const std::string& actors, int targets, const std::string& more = "") {
        const std::string yaml = "name: Mission\ncomponents:\n  - GameStat: {}\n  - EnemyCounter: {}\n"
                                 "  - mission_initial_work: { all_humans: [" + names_ + "] }\nchildren:\n" + actors + more;
        ASSERT_TRUE(Load(yaml)) << yaml;
        ASSERT_TRUE(Load(kLevelHud));
        Frames(1);
        EnemyCounter::instance->SetTotalEnemies(targets);
        EnemyCounter::instance->enemyCheck = true;
    }
    /// Names the roster lists (set before Mission()).
    void Roster(const std::string& names) { names_ = names; }

    GameObject* Part(const std::string& path) { return Find("Mission/" + path); }
    Animator* Anim(const std::string& actor) { return Part(actor)->GetComponent<Animator>(); }
    Behaviour_AI* Ai(const std::string& actor) { return Part(actor)->GetComponent<Behaviour_AI>(); }
    void Kill(const std::string& actor) {
        Part(actor)->GetComponent<DamageManager>()->ApplyDamage(1000);
        Frames(1);
    }
    void Left(int n) {
        EnemyCounter::instance->SetTotalEnemies(n);
        Frames(1);
    }
    /// Failures declared: each one plays the fail sound, while the analytics counter takes
    /// a failed try only once.
    int Fails() const {
        return static_cast<int>(trace.Count("sound", {{"source", "HUD/Sounds"}, {"clip", "level_failed"}}));
    }
    std::size_t Lost() const { return trace.Count("result", {{"value", "lost"}}); }

private:
    std::string names_;
};

}  // namespace sniper::test
