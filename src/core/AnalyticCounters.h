#pragma once
// The mission statistics that go with the level-complete analytics event. They are
// process-wide so that the failure count carries over a restart of the same mission:
//   numberOfBulletsFired   shots in this mission (the gun adds 1 a shot; 0 at mission start)
//   totalTimeTakenByLevel  game clock in whole seconds when the briefing ended, then the
//                          mission's duration once the completion has been reported
//   totalNumberOfFailed    failures shown since the last completion (not reset at start)
//   totalGunsPurchased     guns owned, counted at completion (0 at mission start)
//   playerHealth           the player's hit points at completion (recorded, not sent)
// The mission's analytics collector resets the per-mission ones when it first runs.

namespace sniper {

struct AnalyticCounters {
    static inline int numberOfBulletsFired = 0;
    static inline int totalTimeTakenByLevel = 0;
    static inline int totalNumberOfFailed = 0;
    static inline int totalGunsPurchased = 0;
    static inline int playerHealth = 0;

    /// All back to 0, as in a new process (tests).
    static void ResetAll() {
        numberOfBulletsFired = totalTimeTakenByLevel = totalNumberOfFailed = totalGunsPurchased = playerHealth = 0;
    }
};

}  // namespace sniper
