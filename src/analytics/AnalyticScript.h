#pragma once
// The mission's statistics for the level-complete analytics event, and the mission-start
// event. One sits in every mission scene; when it first runs it starts the statistics of
// the mission afresh (shots, time, guns) and, past the first-run tutorial, reports that
// mission N of the current mode has started.
//
// The statistics are class-wide so that they carry over a restart of the mission (which
// loads the scene again):
//   numberOfBulletsFired   shots in this try (the gun adds 1 a shot)
//   totalTimeTakenByLevel  game clock in whole seconds when the briefing ended, then the
//                          mission's duration once the completion has been reported
//   totalNumberOfFailed    lost tries since the last completion (one a try, however many
//                          fail triggers went off in it); kept over restarts and cleared
//                          once a completion has been reported
//   totalGunsPurchased     guns owned, counted at completion
//   playerHealth           the player's hit points at completion (recorded, not sent)

#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class DamageManager;

class AnalyticScript : public Component {
public:
    /// Published when it first runs.
    static inline Ref<AnalyticScript> intance;

    static inline int numberOfBulletsFired = 0;
    static inline int totalTimeTakenByLevel = 0;
    static inline int totalNumberOfFailed = 0;
    static inline int totalGunsPurchased = 0;
    static inline int playerHealth = 0;

    Ref<DamageManager> playerDamage;  ///< the player's health, when the scene gives the player one

    /// Publishes itself, starts the statistics afresh and sends the mission-start event.
    void Start() override;
    void OnDestroy() override;

    /// "Level_" + level + "_Start_campaign" with "level_index" = level (1-based).
    void OnCheck_LevelAnalytics_campaign(int level);
    /// "Level_" + level + "_Start_arcade".
    void OnCheck_LevelAnalytics_arcade(int level);
    /// "Level_" + level + "_Start_braveheart".
    void OnCheck_LevelAnalytics_brave(int level);

    /// Every statistic back to 0, as in a new process (tests).
    static void ResetAll();

    static void Reflect(ClassBuilder<AnalyticScript>& c);

private:
    static void SendStart(int level, const std::string& mode);
};

}  // namespace sniper
