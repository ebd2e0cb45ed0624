// The mission's statistics collector: what it starts afresh when a mission scene starts,
// what it keeps, and the mission-start event of each mode.
#include <gtest/gtest.h>

#include "analytics/AnalyticScript.h"
#include "core/SpineFixture.h"
#include "core/StoredKeys.h"
#include "platform/store/StoredSettings.h"

namespace sniper::test {
namespace {

// The tests share Collector, which loads the object and plays a frame, so whatever a test puts in
// the statics, settings or scene has to be set before calling it.
class AnalyticScriptTest : public SpineFixture {
protected:
    void Collector() {
        // The reference names the DamageManager on the child Player, whose hp of 80 is the number
        // the second test expects in playerHealth.
        Load("name: Analytics\n"
             "components: [ {AnalyticScript: {playerDamage: \"Analytics/Player#DamageManager\"}} ]\n"
             "children: [ {name: Player, components: [ {DamageManager: {hp: 80}} ]} ]\n");
        Frames(1);
    }
};

TEST_F(AnalyticScriptTest, AMissionSceneReportsTheStartOfMissionNOfItsModeOncePastTheTutorial) {
    struct Case {
        int mode;
        int gameStates;
        int selected;  ///< the mode's stored selection (0-based)
        const char* event;  ///< nullptr: no start event
    } cases[] = {
        {0, 1, 3, "Level_4_Start_campaign"},
        {1, 7, 0, "Level_1_Start_arcade"},
        {2, 2, 6, "Level_7_Start_braveheart"},
        {0, 0, 0, nullptr},  // the first-run tutorial
        {3, 5, 0, nullptr},  // zombie mode reports its own start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.gameStates));
        // All cases run in one fixture, so the trace is emptied first; otherwise a start event
        // from an earlier case would be counted again.
        trace.Clear();
        mode_selection_script::game_mode_number = c.mode;
        Prefs().SetInt(keys::GameStates, c.gameStates);
        // A mode for which SelectedKey gives no key has no selection to store, so the write is
        // skipped.
        if (keys::Key selected = keys::SelectedKey(c.mode)) Prefs().SetInt(selected, c.selected);
        LoadScene("QuitScene");
        Collector();

        const auto starts = trace.Find("analytics", {{"service", "engine"}});
        std::vector<std::string> names;
        // Other engine events may be in the trace too, so just the names holding "_Start_" are
        // compared.
        for (const auto* e : starts)
            if (e->FieldText("name").find("_Start_") != std::string::npos) names.push_back(e->FieldText("name"));
        if (!c.event) {
            // The streamed message is evaluated only when the expectation fails, and then names
            // has a first element.
            EXPECT_TRUE(names.empty()) << names.front();
            continue;
        }
        // Comparing the whole list also proves the event went out once, not twice.
        ASSERT_EQ(names, std::vector<std::string>{c.event});
        const auto sent = trace.Find("analytics", {{"name", c.event}});
        // The selection counts from 0 and the reported level from 1: a stored 3 gives level_index
        // 4, the same number as in Level_4_Start_campaign.
        EXPECT_EQ(sent.at(0)->Field("params")->ToJson(), "{\"level_index\":" + std::to_string(c.selected + 1) + "}");
    }
}

TEST_F(AnalyticScriptTest, ItStartsShotsTimeAndGunsAfreshButKeepsTheFailuresSinceTheLastCompletion) {
    // These are statics that outlive any collector, so they are given values other than 0 first; a
    // 0 afterwards can then come only from the start.
    AnalyticScript::numberOfBulletsFired = 9;
    AnalyticScript::totalTimeTakenByLevel = 120;
    AnalyticScript::totalGunsPurchased = 4;
    AnalyticScript::totalNumberOfFailed = 2;
    Collector();
    EXPECT_EQ(AnalyticScript::numberOfBulletsFired, 0);
    EXPECT_EQ(AnalyticScript::totalTimeTakenByLevel, 0);
    EXPECT_EQ(AnalyticScript::totalGunsPurchased, 0);
    EXPECT_EQ(AnalyticScript::totalNumberOfFailed, 2) << "a restart keeps counting the tries";
    EXPECT_EQ(AnalyticScript::playerHealth, 80);
    EXPECT_TRUE(AnalyticScript::intance);
}

}  // namespace
}  // namespace sniper::test
