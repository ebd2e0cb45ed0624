// The zombie game's analytics: its start, and a lost game reported by how long the clock
// says it lasted, with the reason, the weapon tab and the mortar shells fired.
#include <gtest/gtest.h>

#include "analytics/zombie_analytics.h"
#include "core/StoredKeys.h"
#include "platform/store/StoredSettings.h"
#include "zombie/ZombieFixture.h"

namespace sniper::test {
namespace {

// Each upper bound belongs to the shorter event: 120 seconds is still 2min and 121 is already
// 3min. Above 300 the previous name is returned unchanged, even when it is empty, and a negative
// clock counts as 2min whatever came before.
TEST(ZombieAnalyticsNames, TheClockPicksTheResultEventAndPastFiveMinutesTheLastOneStays) {
    struct Case {
        int seconds;
        const char* previous;
        const char* name;
    } cases[] = {
        {0, "", "Level_zombie_2min"},         {120, "", "Level_zombie_2min"},
        {121, "", "Level_zombie_3min"},       {180, "", "Level_zombie_3min"},
        {181, "", "Level_zombie_4min"},       {240, "", "Level_zombie_4min"},
        {241, "", "Level_zombie_5min"},       {300, "", "Level_zombie_5min"},
        {301, "", ""},                        {301, "Level_zombie_3min", "Level_zombie_3min"},
        {-5, "Level_zombie_4min", "Level_zombie_2min"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zombie_analytics::EventNameFor(c.seconds, c.previous), c.name) << c.seconds << " s after " << c.previous;
}

class ZombieAnalyticsTest : public ZombieFixture {
protected:
    // The base fixture comes first because it prepares the game the collector reports on. The
    // stored category 2 is what the tests later expect as Weapon, and the frame lets the collector
    // send its start event before a test looks.
    void SetUp() override {
        ZombieFixture::SetUp();
        Prefs().SetInt(keys::category_val, 2);
        collector = Load("name: ZombieAnalytics\ncomponents: [ {zombie_analytics: {}} ]\n")->GetComponent<zombie_analytics>();
        Frames(1);
    }
    // Gives the first event with the Level_zombie_ prefix other than the start, which shares that
    // prefix, or nullptr when no loss has been reported. Callers check for nullptr before reading
    // fields.
    const TraceEvent* Result() {
        for (const auto* e : trace.Find("analytics", {{"service", "engine"}}))
            if (e->FieldText("name").rfind("Level_zombie_", 0) == 0 && e->FieldText("name") != "Level_zombie_start") return e;
        return nullptr;
    }
    zombie_analytics* collector = nullptr;
};

TEST_F(ZombieAnalyticsTest, TheGameReportsItsStartAndATimeOutWithTheClockAtZeroAsATwoMinuteLoss) {
    const auto start = trace.Find("analytics", {{"name", "Level_zombie_start"}});
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0]->Field("params")->ToJson(), R"({"value":1})");
    ASSERT_EQ(zombie_analytics::instance.get(), collector);

    // The shell count is set before the clock, since the report goes out in the frame that finds
    // the time at 0 and carries the count of that moment.
    game->totalMortarRocketFired = 3;
    game->time = 0;
    Frames(1);

    const TraceEvent* lost = Result();
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->FieldText("name"), "Level_zombie_2min");
    EXPECT_EQ(lost->Field("params")->ToJson(), R"({"value":1,"FailReason":0,"Weapon":2,"MortarFired":3})");
    EXPECT_EQ(collector->eventName, "Level_zombie_2min");
}

TEST_F(ZombieAnalyticsTest, ABreachedFenceIsReportedWithItsReasonAtTheClockOfThatMoment) {
    game->time = 200;
    // With a hundredth of a second left on this timer, two frames are enough for the breach.
    game->health_bar_descrease_timer = 0.01f;
    // This flag is static and would stay set for later tests in the same process, so it is put
    // back once the frames are played.
    Level_zombie_work::hiting = true;
    Frames(2);
    Level_zombie_work::hiting = false;

    const TraceEvent* lost = Result();
    ASSERT_NE(lost, nullptr) << "the fence was breached";
    // A clock near 200 lies between 181 and 240, hence the 4min event; FailReason is 1 here,
    // against 0 for a time-out.
    EXPECT_EQ(lost->FieldText("name"), "Level_zombie_4min");
    EXPECT_EQ(lost->Field("params")->ToJson(), R"({"value":1,"FailReason":1,"Weapon":2,"MortarFired":0})");
}

}  // namespace
}  // namespace sniper::test
