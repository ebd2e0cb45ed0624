#pragma once
// The mission statistics that go with the level-complete analytics event. They are
// process-wide so that the failure count carries over a restart of the same mission:
//   numberOfBulletsFired   shots in this mission (the gun adds 1 a shot; 0 at mission start)
//   totalTimeTakenByLevel  game clock in whole seconds when the briefing ended, then the
//                          mission's duration once the completion has been reported
//   totalNumberOfFailed    failures shown since the last completion (not reset at start)
//   totalGunsPurchased     guns owned, counted at completion (0 at mission start)
//   playerHealth           the player's hit points at completion (recorded, not sent)
//
// They belong to the mission's analytics collector `AnalyticScript` as its class-wide
// values. `MissionStats` names that class once it is part of the build; until then the
// same values live in `AnalyticCounters` below, so the referee and the gun count into one
// place either way.

#if __has_include("analytics/AnalyticScript.h")
#include "analytics/AnalyticScript.h"
#define SNIPER_HAS_ANALYTIC_SCRIPT 1
#endif

namespace sniper {

#ifdef SNIPER_HAS_ANALYTIC_SCRIPT
using MissionStats = AnalyticScript;
#else
struct AnalyticCounters {
    static inline int numberOfBulletsFired = 0;
    static inline int totalTimeTakenByLevel = 0;
    static inline int totalNumberOfFailed = 0;
    static inline int totalGunsPurchased = 0;
    static inline int playerHealth = 0;
};
using MissionStats = AnalyticCounters;
#endif

/// Every statistic back to 0, as in a new process (tests).
inline void ResetMissionStats() {
    MissionStats::numberOfBulletsFired = 0;
    MissionStats::totalTimeTakenByLevel = 0;
    MissionStats::totalNumberOfFailed = 0;
    MissionStats::totalGunsPurchased = 0;
    MissionStats::playerHealth = 0;
}

}  // namespace sniper
