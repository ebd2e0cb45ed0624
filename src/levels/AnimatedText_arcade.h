#pragma once
// The arcade's mission statement on the briefing screen (see ModeStatementText). Stored
// arcade progress above 13 is written back as 13. The index shown is kept in `stringIndex`.

#include "levels/Animated_Text.h"

namespace sniper {

class AnimatedText_arcade : public Animated_Text {
public:
    std::vector<std::string> MissionStateMent_arcade;  ///< mission index first
    int stringIndex = 0;                               ///< the mission index shown

    void mission_heading(int val) override;

    static void Reflect(ClassBuilder<AnimatedText_arcade>& c) {
        using B = AnimatedText_arcade;
        c.Base<Animated_Text>()
            .Field("MissionStateMent_arcade", &B::MissionStateMent_arcade)
            .Field("stringIndex", &B::stringIndex)
            .Method("mission_heading", &B::mission_heading);
    }

protected:
    int Mode() const override;
    void CapProgress() override;
    const std::vector<std::string>& Statements() const override { return MissionStateMent_arcade; }
};

}  // namespace sniper
