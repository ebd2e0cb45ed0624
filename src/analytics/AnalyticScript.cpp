/*
 * Starts the mission's class-wide counters afresh and reports the start of the mission to the
 * engine's analytics. Start reads the current mode, takes the stored level for it and goes through
 * one of three public methods, which differ only in the suffix they hand to SendStart. The
 * counters are static, so they outlive the object; the published reference does not, and OnDestroy
 * takes it back.
 */
#include "analytics/AnalyticScript.h"

#include "actors/DamageManager.h"
#include "core/Saturating.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/engine/Engine.h"
#include "platform/store/StoredSettings.h"

SNIPER_COMPONENT(sniper::AnalyticScript)

namespace sniper {

// Without playerDamage, playerHealth keeps its former value. The counters are reset before the
// tutorial check, so a tutorial run starts from zero too.
void AnalyticScript::Start() {
    intance = this;
    if (playerDamage) playerHealth = playerDamage->hp;
    totalTimeTakenByLevel = 0;
    numberOfBulletsFired = 0;
    totalGunsPurchased = 0;

    // The first-run tutorial has events of its own.
    if (Prefs().GetInt(keys::GameStates) == 0) return;
    const int mode = mode_selection_script::game_mode_number;
    // The stored selection counts from 0: a stored 4 in campaign goes out as
    // "Level_5_Start_campaign". A mode without a key gives level 0.
    keys::Key selected = keys::SelectedKey(mode);
    const int level = selected ? SaturatingAdd(Prefs().GetInt(selected), 1) : 0;
    switch (mode) {
        case mode_selection_script::kCampaign: OnCheck_LevelAnalytics_campaign(level); break;
        case mode_selection_script::kArcade: OnCheck_LevelAnalytics_arcade(level); break;
        case mode_selection_script::kBraveHeart: OnCheck_LevelAnalytics_brave(level); break;
        default: break;  // zombie mode reports its start itself
    }
}

void AnalyticScript::OnDestroy() {
    // Start publishes unconditionally, so a newer object may already hold the reference; clearing
    // it then would unpublish that one.
    if (intance.get() == this) intance.reset();
}

void AnalyticScript::OnCheck_LevelAnalytics_campaign(int level) { SendStart(level, "campaign"); }
void AnalyticScript::OnCheck_LevelAnalytics_arcade(int level) { SendStart(level, "arcade"); }
void AnalyticScript::OnCheck_LevelAnalytics_brave(int level) { SendStart(level, "braveheart"); }

void AnalyticScript::SendStart(int level, const std::string& mode) {
    EngineAnalytics::Send("Level_" + std::to_string(level) + "_Start_" + mode, {{"level_index", level}});
}

// Goes further than Start: the failure count and the hit points go to 0 as well.
void AnalyticScript::ResetAll() {
    numberOfBulletsFired = 0;
    totalTimeTakenByLevel = 0;
    totalNumberOfFailed = 0;
    totalGunsPurchased = 0;
    playerHealth = 0;
}

void AnalyticScript::Reflect(ClassBuilder<AnalyticScript>& c) {
    using A = AnalyticScript;
    c.Field("playerDamage", &A::playerDamage)
        .Method("OnCheck_LevelAnalytics_campaign", &A::OnCheck_LevelAnalytics_campaign)
        .Method("OnCheck_LevelAnalytics_arcade", &A::OnCheck_LevelAnalytics_arcade)
        .Method("OnCheck_LevelAnalytics_brave", &A::OnCheck_LevelAnalytics_brave);
}

}  // namespace sniper
