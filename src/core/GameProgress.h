#pragma once
// The rules that move stored progress: the first-run defaults, the sound defaults, the
// one way a mode's progress grows, and the clamps that keep progress inside the missions
// a mode has. Every screen that applies one of these calls it here, so the rule is
// written once.

#include <array>
#include <utility>

#include "core/StoredKeys.h"

namespace sniper::progress {

/// Highest arcade progress kept when the level selection opens (14 missions, 0 to 13).
inline constexpr int kArcadeProgressMax = 13;
/// Highest brave-heart progress kept when the level selection opens (7 missions, 0 to 6).
inline constexpr int kBraveProgressMax = 6;
/// What the campaign briefing text puts back when campaign progress ran past the end.
inline constexpr int kCampaignBriefingProgress = 39;

/// The first-run defaults, in the order they are written.
inline constexpr std::array<std::pair<keys::Key, int>, 10> kFirstRunDefaults{{
    {keys::OneTimeWork, 1},
    {keys::gun, 0},
    {"gun0", 1},
    {"gun15", 1},
    {keys::Sniper, 0},
    {keys::Assault, 15},
    {keys::LMG, 27},
    {"bullet0", 1},
    {keys::level_num, 0},
    {keys::kc_coins, 15},
}};

/// Writes the first-run defaults unless "OneTimeWork" says they were written already.
/// Returns whether it wrote them.
bool WriteFirstRunDefaults();

/// Gives "music" and "sound" their first values (1.0) while "sounds_firsttime" is 0.
/// Returns whether it wrote them.
bool WriteSoundDefaults();

/// A mission of `mode` was completed or skipped: when the mission played is the mode's
/// newest (its selected index equals its progress), progress grows by one. Replaying an
/// earlier mission changes nothing; zombie mode (3) has no progress. Returns whether the
/// progress grew.
bool AdvanceModeProgress(int mode);

/// The clamps applied when the level selection starts: campaign progress at or above
/// `totalCampaignLevels` becomes `totalCampaignLevels` - 1, arcade above 13 becomes 13,
/// brave heart above 6 becomes 6. Only keys out of range are written; a
/// `totalCampaignLevels` of 0 or less (no campaign count in the scene) leaves the
/// campaign alone.
void ClampModeProgress(int totalCampaignLevels);

/// The campaign briefing text's clamp: campaign progress at or above
/// `totalCampaignLevels` is written back as 39.
void ClampCampaignProgressForBriefing(int totalCampaignLevels);
/// The arcade briefing text's clamp (above 13 becomes 13).
void ClampArcadeProgress();
/// The brave-heart briefing text's clamp (above 6 becomes 6).
void ClampBraveProgress();

}  // namespace sniper::progress
