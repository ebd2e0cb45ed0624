#pragma once
// The brave-heart mission statement on the briefing screen (see ModeStatementText). Stored
// brave-heart progress above 6 is written back as 6.

#include "levels/ModeStatementText.h"

namespace sniper {

class AnimatedText_brave : public ModeStatementText {
public:
    std::vector<std::string> MissionStateMent_brave;  ///< mission index first

    static void Reflect(ClassBuilder<AnimatedText_brave>& c) {
        c.Base<ModeStatementText>().Field("MissionStateMent_brave", &AnimatedText_brave::MissionStateMent_brave);
    }

protected:
    int Mode() const override;
    void CapProgress() override;
    const std::vector<std::string>& Statements() const override { return MissionStateMent_brave; }
};

}  // namespace sniper
