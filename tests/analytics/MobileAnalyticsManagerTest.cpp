// The mobile analytics wrapper: when it brings its SDK up, what it sets there, and which of
// its sends reach the SDK before and after.
#include <gtest/gtest.h>

#include <chrono>

#include "analytics/MobileAnalyticsManager.h"
#include "platform/analytics/MobileAnalytics.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/os/OperatingSystem.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

class MobileAnalyticsManagerTest : public GameFixture {
protected:
    // The fields are a YAML flow map placed in the component's entry, and the default "{}" leaves
    // each switch at its own default. The reference points at the component in the loaded object,
    // so it is good for as long as that object lives.
    MobileAnalyticsManager& Wrapper(const std::string& fields = "{}") {
        GameObject* go = Load("name: Analytics\ncomponents: [ {MobileAnalyticsManager: " + fields + "} ]\n");
        return *go->GetComponent<MobileAnalyticsManager>();
    }
    // Tests call this before Wrapper because the network state at the start decides whether the
    // SDK is brought up at all.
    void Online(bool on) {
        OperatingSystem::Get()->SetInternetReachability(on ? NetworkReachability::ViaLocalArea
                                                            : NetworkReachability::NotReachable);
    }
    /// Plays frames for `seconds` (the SDK's check answers within a few frames).
    void Play(float seconds) { Advance(seconds); }
    // Counts by service as well as name, so an event of the same name sent through the engine's
    // own analytics is not mistaken for one that reached the mobile SDK.
    std::size_t Mobile(const std::string& name) { return trace.Count("analytics", {{"service", "mobile"}, {"name", name}}); }
};

TEST_F(MobileAnalyticsManagerTest, WithANetworkItBringsTheSdkUpTwoRealSecondsInAndSetsItUpForTheGame) {
    Online(true);
    MobileAnalyticsManager& wrapper = Wrapper();
    // With the time scale at 0 a delay counted in game time would never end, so coming up at all
    // proves that the wait ignores the scale.
    Time::SetTimeScale(0.0f);  // the delay runs on real time
    // Stops a tenth of a second short of the delay. The next 0.2 seconds carry the clock to 2.1,
    // past the two seconds and with a few frames left for the SDK's check to answer.
    Play(1.9f);
    EXPECT_FALSE(wrapper.IsInitialized()) << "not before two seconds";
    wrapper.SendAnalytics("too_early");

    Play(0.2f);
    ASSERT_TRUE(wrapper.IsInitialized());
    EXPECT_EQ(wrapper.dependencyStatus, DependencyStatus::Available);
    MobileAnalytics& sdk = *MobileAnalytics::Get();
    EXPECT_TRUE(sdk.collectionEnabled());
    EXPECT_EQ(sdk.sessionTimeout(), std::chrono::minutes(45));
    // The user property is traced like an event, with its name and value in params; finding
    // exactly one shows that the setup ran once.
    const auto property = trace.Find("analytics", {{"service", "mobile"}, {"name", "user_property"}});
    ASSERT_EQ(property.size(), 1u);
    EXPECT_EQ(property[0]->Field("params")->ToJson(), R"({"sign_up_method":"Google"})");

    wrapper.SendAnalytics("levelstart");
    wrapper.SendAnalytics("gun_bought", "gun", "7");
    // The map mixes an int, a float and a text to show the conversion: 4 goes out as "4" and 0.5f
    // as "0.5".
    wrapper.SendAnalytics("mission", AnalyticsParams{{"level", 4}, {"ratio", 0.5f}, {"mode", "campaign"}});
    EXPECT_EQ(Mobile("too_early"), 0u) << "a short-form send before the SDK is up is dropped";
    EXPECT_EQ(Mobile("levelstart"), 1u);
    EXPECT_EQ(trace.Find("analytics", {{"name", "gun_bought"}}).at(0)->Field("params")->ToJson(), R"({"gun":"7"})");
    EXPECT_EQ(trace.Find("analytics", {{"name", "mission"}}).at(0)->Field("params")->ToJson(),
              R"({"level":"4","ratio":"0.5","mode":"campaign"})")
        << "every value goes as text";
}

TEST_F(MobileAnalyticsManagerTest, WithoutANetworkAtStartItStaysDownForTheRunButKeepsTheMapFormForTheSdk) {
    Online(false);
    MobileAnalyticsManager& wrapper = Wrapper();
    Play(3.0f);
    // The network is looked at once, when the delay is over. After that the wrapper is neither up
    // nor trying, so three more seconds online leave both flags false.
    Online(true);  // the network coming back later changes nothing
    Play(3.0f);
    EXPECT_FALSE(wrapper.IsInitialized());
    EXPECT_FALSE(wrapper.IsInitializing());

    wrapper.SendAnalytics("levelstart");
    wrapper.SendAnalytics("gun_bought", "gun", "7");
    wrapper.SendAnalytics("mission", AnalyticsParams{{"level", 4}});
    EXPECT_EQ(trace.Count("analytics", {{"service", "mobile"}}), 0u);
    // Of the three sends above, the name alone and the name with one parameter are dropped by the
    // wrapper, while the map form is passed on, which leaves a queue of one.
    EXPECT_EQ(MobileAnalytics::Get()->queuedCount(), 1u) << "only the map form reaches the SDK, which holds it";
}

TEST_F(MobileAnalyticsManagerTest, DesignerSwitchesDecideWhenItStartsAndWhetherItLogs) {
    Online(true);
    MobileAnalyticsManager& manual = Wrapper("{ isAutoInitilized: false, isDebugLog: true }");
    // Three seconds is longer than the usual two-second delay, so a wrapper that still started by
    // itself would be caught here.
    Play(3.0f);
    EXPECT_FALSE(manual.IsInitialized()) << "left to whoever calls Initilize";
    manual.Initilize();
    // Initilize returns before the SDK's check has answered: the wrapper first reports that it is
    // initializing, and the frames played next complete it.
    EXPECT_TRUE(manual.IsInitializing());
    Play(0.05f);
    EXPECT_TRUE(manual.IsInitialized());
    manual.SendAnalytics("levelstart");
    EXPECT_GE(trace.Count("log"), 3u);
    // A search with rfind from position 0 can match only at the very start, so this checks that
    // each log line begins with the prefix.
    for (const auto* line : trace.Find("log"))
        EXPECT_EQ(line->FieldText("message").rfind("MobileAnalytics: ", 0), 0u) << line->FieldText("message");
}

TEST_F(MobileAnalyticsManagerTest, WithoutTheDelayItStartsAtOnceAndWithoutDebugLogItWritesNoLine) {
    Online(true);
    MobileAnalyticsManager& wrapper = Wrapper("{ isStartingInitilizeDelay: false }");
    Play(0.05f);
    EXPECT_TRUE(wrapper.IsInitialized());
    wrapper.SendAnalytics("levelstart");
    EXPECT_EQ(trace.Count("log"), 0u);
}

TEST_F(MobileAnalyticsManagerTest, OneWrapperServesTheRunAcrossScenesAndASecondRemovesItself) {
    Online(true);
    MobileAnalyticsManager& first = Wrapper("{ isStartingInitilizeDelay: false }");
    Play(0.05f);
    LoadScene("QuitScene");
    // Only the address is compared, so the check itself does not touch the wrapper if the load had
    // destroyed it.
    ASSERT_EQ(MobileAnalyticsManager::Instance(), &first) << "it survives the scene load";
    // The returned reference is dropped on purpose: the second wrapper removes itself, and a
    // reference to it would soon dangle.
    Wrapper("{ isStartingInitilizeDelay: false }");
    Play(0.1f);
    EXPECT_EQ(FindObjectsOfType<MobileAnalyticsManager>().size(), 1u);
    EXPECT_EQ(trace.Count("analytics", {{"name", "user_property"}}), 1u) << "the SDK is set up once";
}

// This test builds its own engine instead of using the fixture because the answer of the SDK's
// check is an option given when the service is made.
TEST(MobileAnalyticsManagerSdk, AnSdkThatCannotRunHereLeavesTheWrapperDownWithTheSdksAnswer) {
    Engine engine;
    InstallOperatingSystem(engine, OsOptions{});
    MobileAnalyticsOptions options;
    options.checkResult = DependencyStatus::UnavailableUpdateRequired;
    MobileAnalytics& sdk = engine.AddService(std::make_unique<MobileAnalytics>(options));
    auto* wrapper = CreateGameObject("Analytics")->AddComponent<MobileAnalyticsManager>();
    // The switch is set before the first frame. Ten frames at 60 per second last about 0.17
    // seconds, so with the two-second delay still on, the SDK's answer would not have arrived by
    // the checks below.
    wrapper->isStartingInitilizeDelay = false;
    for (int frame = 0; frame < 10; ++frame) engine.Frame(1.0f / 60);

    EXPECT_FALSE(wrapper->IsInitialized());
    EXPECT_FALSE(wrapper->IsInitializing());
    EXPECT_EQ(wrapper->dependencyStatus, DependencyStatus::UnavailableUpdateRequired);
    wrapper->SendAnalytics("levelstart");
    EXPECT_EQ(sdk.queuedCount(), 0u) << "a short-form send never reaches an SDK that is down";
}

}  // namespace
}  // namespace sniper::test
