/*
 * Applies the rules for stored progress directly to the shared settings and keeps no state of its
 * own. The two default writers are each guarded by a stored flag that they set themselves, so
 * later calls write nothing. The clamps write only when a value is past its limit.
 */
#include "core/GameProgress.h"
#include "core/Saturating.h"

#include "platform/engine/Engine.h"

namespace sniper::progress {

namespace {
// Lowers `key` to `max` when it is above it; nothing is written while it is in range.
void ClampAbove(keys::Key key, int max) {
    if (Prefs().GetInt(key) > max) Prefs().SetInt(key, max);
}
}  // namespace

bool WriteFirstRunDefaults() {
    // The flag is itself an entry of the table, so writing the table also closes this gate.
    if (Prefs().GetInt(keys::OneTimeWork) != 0) return false;
    for (const auto& [key, value] : kFirstRunDefaults) Prefs().SetInt(key, value);
    return true;
}

bool WriteSoundDefaults() {
    // The flag is tested rather than the volumes, so a volume later set to 0 is not put back to 1.
    if (Prefs().GetInt(keys::sounds_firsttime) != 0) return false;
    Prefs().SetFloat(keys::music, 1.0f);
    Prefs().SetFloat(keys::sound, 1.0f);
    Prefs().SetInt(keys::sounds_firsttime, 1);
    return true;
}

bool AdvanceModeProgress(int mode) {
    keys::Key selected = keys::SelectedKey(mode);
    keys::Key progress = keys::ProgressKey(mode);
    if (!selected || !progress) return false;
    const int p = Prefs().GetInt(progress);
    // With progress 4, mission 4 raises it to 5 and mission 2 changes nothing. A second call for
    // mission 4 then compares 4 with 5 and returns false, so one completion counts once.
    if (Prefs().GetInt(selected) != p) return false;
    Prefs().SetInt(progress, SaturatingAdd(p, 1));
    return true;
}

void ClampModeProgress(int totalCampaignLevels) {
    // A scene without its campaign count must not pull the progress below zero.
    if (totalCampaignLevels > 0 && Prefs().GetInt(keys::level_complete) >= totalCampaignLevels)
        Prefs().SetInt(keys::level_complete, totalCampaignLevels - 1);
    ClampArcadeProgress();
    ClampBraveProgress();
}

void ClampCampaignProgressForBriefing(int totalCampaignLevels) {
    if (totalCampaignLevels > 0 && Prefs().GetInt(keys::level_complete) >= totalCampaignLevels)
        Prefs().SetInt(keys::level_complete, kCampaignBriefingProgress);
}

void ClampArcadeProgress() { ClampAbove(keys::level_complete_arcade, kArcadeProgressMax); }

void ClampBraveProgress() { ClampAbove(keys::level_complete_brave, kBraveProgressMax); }

}  // namespace sniper::progress
