/*
 * Supplies the shared statement text with the campaign's mode number and progress cap.
 */
#include "levels/AnimatedText_campaign.h"

#include "core/GameProgress.h"
#include "core/mode_selection_script.h"
#include "mission/UIManager.h"

SNIPER_COMPONENT(sniper::AnimatedText_campaign)

namespace sniper {

int AnimatedText_campaign::Mode() const { return mode_selection_script::kCampaign; }

void AnimatedText_campaign::CapProgress() {
    // The HUD's own count wins; without a HUD the limit passed on is 35.
    const int missions = UIManager::instance ? UIManager::instance->totalCampaignLevels : kCampaignMissions;
    progress::ClampCampaignProgressForBriefing(missions);
}

}  // namespace sniper
