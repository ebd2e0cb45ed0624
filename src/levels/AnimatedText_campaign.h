#pragma once
// The campaign's mission statement on the briefing screen (see ModeStatementText). Stored
// campaign progress at or past the last campaign mission is written back as 39, the last
// index its list covers, even when another mode is played.

#include "levels/ModeStatementText.h"

namespace sniper {

class AnimatedText_campaign : public ModeStatementText {
public:
    static constexpr int kCampaignMissions = 35;  ///< when the mission scene has no HUD count

    std::vector<std::string> missionStatements;  ///< mission index first

    static void Reflect(ClassBuilder<AnimatedText_campaign>& c) {
        c.Base<ModeStatementText>().Field("missionStatements", &AnimatedText_campaign::missionStatements);
    }

protected:
    int Mode() const override;
    void CapProgress() override;
    const std::vector<std::string>& Statements() const override { return missionStatements; }
};

}  // namespace sniper
