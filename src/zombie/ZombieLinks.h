#pragma once
// What the zombie game asks of services that live elsewhere: the rewarded videos of the
// ad facade and the zombie results collector of the analytics. Each is a step that does
// nothing while its service is missing.

namespace sniper::zombielinks {

inline constexpr int kReviveReward = 4;    ///< reward code of the revive video
inline constexpr int kFreeAmmoReward = 5;  ///< reward code of the free-ammunition video

/// Asks the ad facade for a rewarded video with `code`; the grant calls back
/// `ZombieModeManager::revive_back` (4) or `Level_zombie_work::free_ammo_one_mission` (5).
void AskForRewardedVideo(int code);
/// Reports a lost zombie game to the zombie results collector.
void ReportFailure();
/// The analytics event of a granted revive.
void ReportRevive();

}  // namespace sniper::zombielinks
