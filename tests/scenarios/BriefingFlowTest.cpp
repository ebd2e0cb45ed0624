// The mission statement on the briefing screen of a campaign mission, through `sniper run`:
// typed letter by letter on a high-tier device, shown whole at once on a low-tier one.
#include <gtest/gtest.h>

#include <string>

#include "scenarios/MissionFlow.h"

namespace sniper::test {
namespace {

constexpr const char* kStatement = "HUD/BriefingPanel/Statement/Text";
constexpr const char* kHeading = "HUD/BriefingPanel/Statement/Heading";
const std::string kMission9 = "They have taken over the city. Everyone is scared. Eliminate them all.";

TEST(BriefingFlowTest, MissionNinesStatementIsTypedOnlyOnAHighTierDevice) {
    struct Case {
        int memoryMb;
        bool typed;
    } cases[] = {{8000, true}, {2999, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.memoryMb) + " MB");
        FlowRun run;
        run.options.mission = "campaign:9";
        run.options.memoryMb = c.memoryMb;
        ASSERT_EQ(run.Play("wait 3\n"), app::kRunOk) << run.errors() << run.Dump();

        const auto headings = run.Events("text", {{"path", kHeading}});
        ASSERT_FALSE(headings.empty()) << run.Dump();
        EXPECT_EQ(FieldText(*headings.back(), "value"), "LEVEL 9");

        const auto shown = run.Events("text", {{"path", kStatement}});
        ASSERT_FALSE(shown.empty()) << run.Dump();
        EXPECT_EQ(FieldText(*shown.back(), "value"), kMission9);
        // The parts of the statement shown before it was whole.
        std::size_t partial = 0, longest = 0;
        for (const auto* e : shown) {
            const std::string value = FieldText(*e, "value");
            if (value.empty() || value == kMission9 || kMission9.rfind(value, 0) != 0) continue;
            ++partial;
            EXPECT_GT(value.size(), longest) << "typed forward, one letter at a time";
            EXPECT_EQ(value.size(), longest + 1) << value;
            longest = value.size();
        }
        if (c.typed) {
            EXPECT_EQ(partial, kMission9.size() - 1) << "every letter typed";
        } else {
            EXPECT_EQ(partial, 0u) << "shown whole at once";
        }
    }
}

}  // namespace
}  // namespace sniper::test
