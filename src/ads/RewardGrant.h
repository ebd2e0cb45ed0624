#pragma once
// What each rewarded-video code pays once its video has been watched to the end. Each
// grant goes straight to the screen that asked for it; when that screen is gone (the
// player left the scene while the video played) the stored part of the grant still
// happens and the rest is skipped.

namespace sniper::rewardgrant {

/// Highest reward code the game hands out; any other code grants nothing.
inline constexpr int kLastRewardCode = 17;

/// Grants `code`. False for a code that stands for nothing.
bool Grant(int code);

}  // namespace sniper::rewardgrant
