/*
 * Drives the mobile analytics service through a real Engine, frame by frame, and checks when its
 * dependency check answers, what becomes of events logged before and after that answer, and which
 * calls are dropped. A check is started with a callback, frames run until its answer sits in the
 * engine's dispatcher, and a further frame delivers it. Results are read back from the engine's
 * trace and, in places, from the journal file in a scratch directory. The lifetime tests build
 * their own Engine, because they need it destroyed, or without the service, at a chosen moment.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/analytics/InstallAnalytics.h"
#include "platform/analytics/JournalLines.h"
#include "platform/analytics/MobileAnalytics.h"
#include "support/ScratchDir.h"
#include "platform/engine/Engine.h"

namespace sniper {
namespace {

using namespace std::chrono_literals;

// The engine starts without the service, so a test calls Install first and chooses there what the
// check will report and how long it takes.
class MobileAnalyticsTest : public ::testing::Test {
protected:
    // The engine owns the service, so the returned reference is good only as long as the engine.
    // The default of 5 ms is shorter than one 16.7 ms frame.
    MobileAnalytics& Install(DependencyStatus result = DependencyStatus::Available,
                             std::chrono::milliseconds duration = 5ms) {
        MobileAnalyticsOptions options;
        options.dataDir = dir.Path();
        options.checkResult = result;
        options.checkDuration = duration;
        return engine.AddService(std::make_unique<MobileAnalytics>(options));
    }
    /// Runs frames until the check has posted its answer (which the next frame delivers).
    bool WaitForPostedAnswer() {
        // The limit of 60 frames, one second of frame time, turns a check that never answers into
        // a false return instead of a hang. Anything pending in the dispatcher counts, so nothing
        // else should be posted meanwhile.
        for (int frame = 0; frame < 60; ++frame) {
            engine.Frame(1.0f / 60);
            if (engine.dispatcher().pendingCount() > 0) return true;
        }
        return false;
    }
    /// Runs frames until the check has answered.
    void CheckAndWait(MobileAnalytics& sdk, std::optional<DependencyStatus>& answer) {
        sdk.CheckAndFixDependenciesAsync([&answer](DependencyStatus s) { answer = s; });
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(WaitForPostedAnswer());
        engine.Frame(1.0f / 60);
        ASSERT_TRUE(answer.has_value());
    }
    // User properties are listed too, under the name "user_property", in the order they were
    // traced.
    std::vector<std::string> MobileNames() const {
        std::vector<std::string> names;
        for (const TraceEvent* e : trace.Find("analytics", {{"service", "mobile"}})) names.push_back(e->FieldText("name"));
        return names;
    }

    // Members are destroyed in reverse order: the recorder while the engine's trace still exists,
    // then the engine, and last the directory the service was given for its data.
    test::ScratchDir dir;
    Engine engine;
    TraceRecorder trace{engine.trace()};
};

TEST_F(MobileAnalyticsTest, TheDependencyAnswerArrivesOnTheMainThreadOnlyAtTheStartOfALaterFrame) {
    MobileAnalytics& sdk = Install();
    std::optional<std::thread::id> answeredOn;
    std::optional<DependencyStatus> answer;
    bool initializedWhenAnswered = false;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus s) {
        answeredOn = std::this_thread::get_id();
        answer = s;
        // Read inside the callback, since a look after the frame could not tell whether the
        // service was initialised before or after the answer was delivered.
        initializedWhenAnswered = sdk.initialized();
    });

    ASSERT_TRUE(WaitForPostedAnswer());
    EXPECT_FALSE(answer.has_value()) << "the answer must wait for a frame";
    EXPECT_FALSE(sdk.initialized());

    engine.Frame(1.0f / 60);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, DependencyStatus::Available);
    // The thread that calls Frame, here the test's own, counts as the main thread.
    EXPECT_EQ(*answeredOn, std::this_thread::get_id());
    EXPECT_TRUE(initializedWhenAnswered);
    EXPECT_EQ(sdk.dependencyStatus(), DependencyStatus::Available);
}

TEST_F(MobileAnalyticsTest, TheCheckTakesItsTimeOnTheRealClockSoTheAnswerComesInTheSameFrameEveryRun) {
    MobileAnalytics& sdk = Install(DependencyStatus::Available, 40ms);
    engine.clock().timeScale = 0.0f;  // the game clock stands still; the check does not wait for it
    // The callback reads the frame number by reference at the moment it runs; -1 would mean that
    // it never ran.
    int frame = 0, answeredAt = -1;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus) { answeredAt = frame; });
    for (frame = 1; frame <= 10; ++frame) engine.Frame(1.0f / 60);
    // 40 ms are up in the third frame (50 ms in); the answer comes at the start of the fourth.
    EXPECT_EQ(answeredAt, 4);
}

TEST_F(MobileAnalyticsTest, EventsAndPropertiesQueuedBeforeInitialisationGoOutInOrderOnceTheCheckPasses) {
    MobileAnalytics& sdk = Install();
    sdk.LogEvent("app_open");
    sdk.SetUserProperty("sign_up_method", "Google");
    sdk.LogEvent("levelstart", {{"level", 3}, {"mode", "campaign"}});
    // No check has been asked for yet, so a frame alone must not send the queue, which holds the
    // two events and the property together.
    engine.Frame(1.0f / 60);
    EXPECT_TRUE(MobileNames().empty());
    EXPECT_EQ(sdk.queuedCount(), 3u);

    std::optional<DependencyStatus> answer;
    CheckAndWait(sdk, answer);
    sdk.LogEvent("after_init");

    EXPECT_EQ(MobileNames(), (std::vector<std::string>{"app_open", "user_property", "levelstart", "after_init"}));
    auto property = trace.Find("analytics", {{"name", "user_property"}});
    // The trace carries a property as a single entry in params, while the journal line below
    // splits it into "user_property" and "value".
    EXPECT_EQ(property.at(0)->Field("params")->ToJson(), R"({"sign_up_method":"Google"})");

    // The journal has to be flushed before the file is read, or lines could still be missing from
    // it.
    sdk.FlushJournal();
    auto lines = test::JournalLines(dir.Path() / "analytics" / "mobile.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["event"], "app_open");
    EXPECT_EQ(lines[1]["user_property"], "sign_up_method");
    EXPECT_EQ(lines[1]["value"], "Google");
    EXPECT_EQ(lines[2]["params"].dump(), R"({"level":3,"mode":"campaign"})");
    EXPECT_EQ(lines[3]["event"], "after_init");
}

TEST_F(MobileAnalyticsTest, AFailedCheckLeavesTheSdkUninitialisedAndSendsNothing) {
    MobileAnalytics& sdk = Install(DependencyStatus::UnavailableMissing);
    sdk.LogEvent("levelstart");
    std::optional<DependencyStatus> answer;
    CheckAndWait(sdk, answer);

    EXPECT_EQ(*answer, DependencyStatus::UnavailableMissing);
    EXPECT_FALSE(sdk.initialized());
    EXPECT_TRUE(MobileNames().empty());
    // The journal must not even be created, which is stricter than being empty.
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "analytics" / "mobile.jsonl"));
}

TEST_F(MobileAnalyticsTest, ASecondRequestDuringACheckIsAnsweredByThatCheckOnce) {
    MobileAnalytics& sdk = Install(DependencyStatus::Available, 20ms);
    int first = 0, second = 0;
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus) { ++first; });
    sdk.CheckAndFixDependenciesAsync([&](DependencyStatus) { ++second; });
    ASSERT_TRUE(WaitForPostedAnswer());
    // One frame delivers the answer; the extra two give a wrongly repeated callback the chance to
    // show up in the counts.
    for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(MobileAnalyticsTest, InvalidEventsAndEventsWithCollectionOffAreDropped) {
    MobileAnalytics& sdk = Install();
    std::optional<DependencyStatus> answer;
    CheckAndWait(sdk, answer);

    AnalyticsParams tooMany;
    for (int i = 0; i < 26; ++i) tooMany.Set("p" + std::to_string(i), i);
    // Each entry breaks one rule: empty name, leading digit, hyphen, 41 characters, 26 parameters,
    // a space in a parameter name, and a text value of 101 characters.
    struct Case {
        std::string name;
        AnalyticsParams params;
    } invalid[] = {
        {"", {}},
        {"1st_level", {}},
        {"level-start", {}},
        {std::string(41, 'a'), {}},
        {"ok", tooMany},
        {"ok", {{"bad name", 1}}},
        {"ok", {{"text", std::string(101, 'x')}}},
    };
    for (const Case& c : invalid) sdk.LogEvent(c.name, c.params);
    // This name is 25 characters long, far below the 41 that sink an event name, so properties
    // have a tighter limit.
    sdk.SetUserProperty("a_property_name_too_long_", "x");

    sdk.SetAnalyticsCollectionEnabled(false);
    sdk.LogEvent("while_off");
    sdk.SetAnalyticsCollectionEnabled(true);
    sdk.LogEvent("levelstart");

    EXPECT_EQ(MobileNames(), (std::vector<std::string>{"levelstart"}));
    // Seven invalid events, the property and the event logged with collection off make nine drops.
    EXPECT_EQ(sdk.droppedCount(), std::size(invalid) + 2);
}

TEST(MobileAnalyticsLifetime, AnEngineClosedDuringALongCheckStopsItWithoutDeliveringAnything) {
    // Declared outside the engine's scope so that the callback's reference stays valid while the
    // engine is torn down.
    bool answered = false;
    {
        Engine engine;
        MobileAnalyticsOptions options;
        // Teardown that waited for the check to finish would hold the test up for ten minutes.
        options.checkDuration = std::chrono::minutes(10);
        auto& sdk = engine.AddService(std::make_unique<MobileAnalytics>(options));
        sdk.CheckAndFixDependenciesAsync([&](DependencyStatus) { answered = true; });
        engine.Frame(1.0f / 60);
    }
    EXPECT_FALSE(answered);
}

TEST(MobileAnalyticsLifetime, AnAnswerPostedButNeverRunIsDroppedWithTheEngine) {
    bool answered = false;
    {
        Engine engine;
        MobileAnalyticsOptions options;
        options.checkDuration = 0ms;
        auto& sdk = engine.AddService(std::make_unique<MobileAnalytics>(options));
        sdk.CheckAndFixDependenciesAsync([&](DependencyStatus) { answered = true; });
        engine.Frame(1.0f / 60);  // posted at the frame's end, for the next frame
        // Proves that an answer really was waiting when the engine went; otherwise the final check
        // would pass without testing anything.
        EXPECT_EQ(engine.dispatcher().pendingCount(), 1u);
    }
    EXPECT_FALSE(answered);
}

TEST(MobileAnalyticsLifetime, GameCodeFindsNoSdkWhenItIsNotInstalled) {
    Engine engine;
    // Callers must be ready for null here.
    EXPECT_EQ(MobileAnalytics::Get(), nullptr);
    InstallAnalytics(engine, {});
    EXPECT_NE(MobileAnalytics::Get(), nullptr);
}

}  // namespace
}  // namespace sniper
