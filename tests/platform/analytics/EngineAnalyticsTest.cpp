/*
 * Checks that an accepted event goes both to the engine trace and to a journal file with one JSON
 * object per line, and that a refused one goes to neither. Most tests install the service into the
 * engine and send through the static Send, which finds it by itself. The journal is written in the
 * background, so a test calls FlushJournal before reading it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/analytics/EngineAnalytics.h"
#include "platform/analytics/InstallAnalytics.h"
#include "platform/analytics/JournalLines.h"
#include "support/ScratchDir.h"
#include "platform/engine/Engine.h"

namespace sniper {
namespace {

class EngineAnalyticsTest : public ::testing::Test {
protected:
    // Declared first and so destroyed last: the engine and the services it owns are gone before
    // the directory is.
    test::ScratchDir dir;
    Engine engine;
    TraceRecorder trace{engine.trace()};
    std::filesystem::path journal() const { return dir.Path() / "analytics" / "engine.jsonl"; }
};

TEST_F(EngineAnalyticsTest, ASentEventReachesTheTraceAndOneJournalLineWithItsParametersInOrder) {
    InstallAnalytics(engine, dir.Path());
    AnalyticsParams params{{"level_index", 4}, {"total_Time_Taken", 12}, {"ratio", 0.3f},
                           {"tutorial", false}, {"Weapon", "category_val"}};

    EXPECT_EQ(EngineAnalytics::Send("Level_Complete_4_campaign", params), AnalyticsResult::Ok);

    auto sent = trace.Find("analytics", {{"service", "engine"}, {"name", "Level_Complete_4_campaign"}});
    ASSERT_EQ(sent.size(), 1u);
    // Compared as text, so the order of the parameters counts as well as their values. The journal
    // line is read into ordered_json for the same reason, as plain json would sort the keys.
    EXPECT_EQ(sent[0]->Field("params")->ToJson(),
              R"({"level_index":4,"total_Time_Taken":12,"ratio":0.3,"tutorial":false,"Weapon":"category_val"})");

    EngineAnalytics::Get()->FlushJournal();
    auto lines = test::JournalLines(journal());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "Level_Complete_4_campaign");
    EXPECT_EQ(lines[0]["params"].dump(),
              R"({"level_index":4,"total_Time_Taken":12,"ratio":0.3,"tutorial":false,"Weapon":"category_val"})");
    EXPECT_TRUE(lines[0].contains("frame"));
}

TEST_F(EngineAnalyticsTest, AnEventWithoutParametersIsSentWithAnEmptyObject) {
    InstallAnalytics(engine, dir.Path());
    EXPECT_EQ(EngineAnalytics::Send("show_rewarded3"), AnalyticsResult::Ok);
    auto sent = trace.Find("analytics", {{"name", "show_rewarded3"}});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Field("params")->ToJson(), "{}");
    EngineAnalytics::Get()->FlushJournal();
    EXPECT_EQ(test::JournalLines(journal()).at(0)["params"].dump(), "{}");
}

// The cases cover bad names, too many parameters and an oversized value, each with its own result
// code.
TEST_F(EngineAnalyticsTest, RejectedEventsSayWhyAndReachNeitherTraceNorJournal) {
    InstallAnalytics(engine, dir.Path());
    AnalyticsParams eleven;
    for (int i = 0; i < 11; ++i) eleven.Set("p" + std::to_string(i), i);
    struct Case {
        std::string name;
        AnalyticsParams params;
        AnalyticsResult expected;
    } cases[] = {
        {"", {}, AnalyticsResult::InvalidData},
        {std::string(101, 'e'), {}, AnalyticsResult::InvalidData},
        {"ok", {{"", 1}}, AnalyticsResult::InvalidData},
        {"ok", eleven, AnalyticsResult::TooManyItems},
        {"ok", {{"long", std::string(600, 'x')}}, AnalyticsResult::SizeLimitReached},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EngineAnalytics::Send(c.name, c.params), c.expected) << c.name.substr(0, 10);

    // This event is well formed, so the switched-off service is the only reason left to refuse it.
    // It comes after the cases above, which need the service enabled to get their own answers.
    EngineAnalytics::Get()->SetEnabled(false);
    EXPECT_EQ(EngineAnalytics::Send("Splash_Enter", {{"start", 1}}), AnalyticsResult::AnalyticsDisabled);

    EXPECT_EQ(trace.Count("analytics"), 0u);
    // The file is not even created until an event has been accepted.
    EXPECT_FALSE(std::filesystem::exists(journal()));
}

TEST_F(EngineAnalyticsTest, ALaterRunAppendsToTheJournalInsteadOfReplacingIt) {
    {
        // The scope ends the first service before the second opens the same file. Nothing flushes
        // it here, so its destructor has to write the line still waiting.
        EngineAnalytics first(dir.Path());
        first.CustomEvent("Splash_Enter", {{"start", 1}});
    }
    EngineAnalytics second(dir.Path());
    second.CustomEvent("Menu_enter", {{"start", 1}});
    second.FlushJournal();

    auto lines = test::JournalLines(journal());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "Splash_Enter");
    EXPECT_EQ(lines[1]["event"], "Menu_enter");
}

// Nothing is installed in this engine. When the tests share a process, this also needs a service
// from an earlier test to have unregistered itself along with its engine.
TEST_F(EngineAnalyticsTest, WithoutTheServiceASendDoesNothingAndSaysNotInitialized) {
    EXPECT_EQ(EngineAnalytics::Get(), nullptr);
    EXPECT_EQ(EngineAnalytics::Send("Splash_Enter", {{"start", 1}}), AnalyticsResult::NotInitialized);
    EXPECT_EQ(trace.Count("analytics"), 0u);
}

// An empty path turns the journal off without making Send fail, and journalFile is then empty too.
TEST_F(EngineAnalyticsTest, WithoutADataDirectoryEventsStillReachTheTrace) {
    InstallAnalytics(engine, {});
    EXPECT_EQ(EngineAnalytics::Send("Splash_Enter", {{"start", 1}}), AnalyticsResult::Ok);
    EXPECT_EQ(trace.Count("analytics", {{"name", "Splash_Enter"}}), 1u);
    EXPECT_TRUE(EngineAnalytics::Get()->journalFile().empty());
}

}  // namespace
}  // namespace sniper
