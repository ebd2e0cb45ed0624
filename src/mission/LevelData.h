#pragma once
// The data of one mission, carried by its template: the texts of the briefing and the HUD
// and the number of targets to kill. The HUD reads it when its opening sequence applies
// the mission (target line, mission number, short and detail briefings, the counter's
// target count) and again when a failure is shown (the fail reason).

#include <string>

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class LevelData : public Component {
public:
    std::string textTarget;           ///< target line of the HUD
    std::string shortBriefing;        ///< short briefing text
    std::string detailBriefing;       ///< long briefing text (typed out on high-tier devices)
    std::string failReasonStatement;  ///< fail-panel reason; "" shows the default reason
    std::string missionNum;           ///< mission number text
    int enemyCount = 0;               ///< targets to kill

    static void Reflect(ClassBuilder<LevelData>& c) {
        c.Field("textTarget", &LevelData::textTarget)
            .Field("shortBriefing", &LevelData::shortBriefing)
            .Field("detailBriefing", &LevelData::detailBriefing)
            .Field("failReasonStatement", &LevelData::failReasonStatement)
            .Field("missionNum", &LevelData::missionNum)
            .Field("enemyCount", &LevelData::enemyCount);
    }
};

}  // namespace sniper
