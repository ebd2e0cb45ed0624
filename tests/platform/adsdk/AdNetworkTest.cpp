/*
 * Drives the simulated ad network frame by frame and checks what it tells its caller and what it
 * writes to the trace. Load hands back an id, and the answers arrive through callbacks while the
 * engine runs frames. Show and Destroy then act on that id. The tests turn callbacks into a list
 * of words and compare it, often beside the "ad" trace actions, with the expected sequence.
 */
#include "platform/adsdk/AdNetwork.h"

#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/trace/Trace.h"

namespace sniper {
namespace {

class AdNetworkTest : public ::testing::Test {
protected:
    // A settings string that does not parse fails the test but still installs a network with
    // default settings, so the returned reference is valid either way.
    AdNetwork& Install(const std::string& settings) {
        std::string error;
        const auto s = AdNetworkSettings::Parse(settings, &error);
        EXPECT_TRUE(s) << error;
        network = &InstallAdNetwork(engine, s.value_or(AdNetworkSettings{}));
        return *network;
    }
    // Runs whole frames at 60 a second. Adding 0.5 rounds to the nearest count, since a product
    // just under a whole number would otherwise lose a frame: 0.9 s gives 54.5, cut to 54 frames.
    void Advance(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(1.0f / 60);
    }
    /// Every answer an ad gives, in order, as words.
    FullScreenAdEvents Recording(std::vector<std::string>& log) {
        // The callbacks hold the log by reference, so it has to outlive any answer the network may
        // still give.
        FullScreenAdEvents e;
        e.loaded = [&log] { log.push_back("loaded"); };
        e.failedToLoad = [&log](bool noFill) { log.push_back(noFill ? "nofill" : "loadfail"); };
        e.earnedReward = [&log] { log.push_back("reward"); };
        e.closed = [&log] { log.push_back("closed"); };
        e.failedToShow = [&log] { log.push_back("showfail"); };
        return e;
    }
    std::vector<std::string> Actions() const {
        std::vector<std::string> out;
        for (const auto* e : trace.Find("ad")) out.push_back(e->FieldText("action"));
        return out;
    }

    // The recorder is built from the engine's trace, so engine must be declared before it.
    Engine engine;
    TraceRecorder trace{engine.trace()};
    AdNetwork* network = nullptr;
};

TEST_F(AdNetworkTest, LoadTakesItsTimeAndAnswersOnTheMainThreadAtAFrame) {
    AdNetwork& net = Install("load=1");
    std::vector<std::string> log;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id answeredOn;
    auto events = Recording(log);
    // Replaces the recorded callback with one that also notes its thread, and still logs the word
    // so that the sequence check holds.
    events.loaded = [&] {
        log.push_back("loaded");
        answeredOn = std::this_thread::get_id();
    };
    const auto id = net.Load(AdFormat::Interstitial, AdNetwork::TestUnitId(AdFormat::Interstitial), events);
    Advance(0.9);
    // 54 frames are short of the one-second load. The 12 frames that follow bring it to 1.1 s.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(net.IsLoaded(id));
    Advance(0.2);
    EXPECT_EQ(log, std::vector<std::string>{"loaded"});
    EXPECT_EQ(answeredOn, mainThread);
    EXPECT_TRUE(net.IsLoaded(id));
}

TEST_F(AdNetworkTest, WhatTheViewerDoesDecidesTheAnswers) {
    const struct {
        const char* viewer;
        AdFormat format;
        std::vector<std::string> answers;
        std::vector<std::string> actions;
    } cases[] = {
        {"watch", AdFormat::Rewarded, {"loaded", "reward", "closed"}, {"load", "loaded", "show", "reward", "close"}},
        {"close", AdFormat::Rewarded, {"loaded", "closed"}, {"load", "loaded", "show", "close"}},
        {"fail", AdFormat::Rewarded, {"loaded", "showfail"}, {"load", "loaded", "show", "showfail"}},
        {"watch", AdFormat::Interstitial, {"loaded", "closed"}, {"load", "loaded", "show", "close"}},
    };
    for (const auto& c : cases) {
        // Each case gets its own engine and recorder, so actions from one viewer behaviour cannot
        // show up in the next.
        Engine local;
        TraceRecorder localTrace{local.trace()};
        AdNetworkSettings s;
        s.viewer = *ParseAdViewerAction(c.viewer);
        AdNetwork& net = InstallAdNetwork(local, s);
        std::vector<std::string> log;
        const auto id = net.Load(c.format, AdNetwork::TestUnitId(c.format), Recording(log));
        // 90 frames give the load 1.5 s, and the 400 after Show give the viewer about 6.7 s to
        // finish.
        for (int i = 0; i < 90; ++i) local.Frame(1.0f / 60);
        EXPECT_TRUE(net.Show(id, 7));
        // The refused second Show leaves no mark either: the expected actions hold a single
        // "show".
        EXPECT_FALSE(net.Show(id, 7)) << "an ad shows once";
        for (int i = 0; i < 400; ++i) local.Frame(1.0f / 60);
        EXPECT_EQ(log, c.answers) << c.viewer;
        std::vector<std::string> actions;
        for (const auto* e : localTrace.Find("ad")) actions.push_back(e->FieldText("action"));
        EXPECT_EQ(actions, c.actions) << c.viewer;
        // The number passed to Show comes back as text in the event's code field.
        for (const auto* e : localTrace.Find("ad", {{"action", "show"}})) EXPECT_EQ(e->FieldText("code"), "7");
        EXPECT_FALSE(net.IsLoaded(id));
    }
}

TEST_F(AdNetworkTest, RequestsFailOrFindNothingAsConfigured) {
    {
        AdNetwork& net = Install("fill=0");
        std::vector<std::string> log;
        // Both requests go to the same network and share one log, so the answers also show that
        // they arrive in request order. The malformed unit counts as a failed load, not as an
        // empty result.
        net.Load(AdFormat::Rewarded, std::string(AdNetwork::kPublisherPrefix) + "game/rewarded", Recording(log));
        net.Load(AdFormat::Rewarded, "not-a-unit", Recording(log));
        Advance(1.5);
        EXPECT_EQ(log, (std::vector<std::string>{"nofill", "loadfail"}));
    }
    // The second half uses a separate engine so that its fail setting applies alone. An id is
    // returned even for a load that will fail, but it can never be shown.
    Engine other;
    AdNetworkSettings s;
    s.fail = 1;
    AdNetwork& net = InstallAdNetwork(other, s);
    std::vector<std::string> log;
    const auto id = net.Load(AdFormat::Rewarded, std::string(AdNetwork::kPublisherPrefix) + "game/rewarded", Recording(log));
    for (int i = 0; i < 90; ++i) other.Frame(1.0f / 60);
    EXPECT_EQ(log, std::vector<std::string>{"loadfail"});
    EXPECT_FALSE(net.Show(id));
}

// The ad is loaded at 0.5 s, shown at 0.6 s and destroyed at 1.1 s, about halfway through its one
// second of play. The two further seconds run past the point where the reward and close would have
// come, and neither the log nor the trace may have them.
TEST_F(AdNetworkTest, ADestroyedAdHearsNothingMore) {
    AdNetwork& net = Install("load=0.5,play=1");
    std::vector<std::string> log;
    const auto id = net.Load(AdFormat::Rewarded, AdNetwork::TestUnitId(AdFormat::Rewarded), Recording(log));
    Advance(0.6);
    ASSERT_TRUE(net.Show(id));
    Advance(0.5);
    net.Destroy(id);
    Advance(2);
    EXPECT_EQ(log, std::vector<std::string>{"loaded"});
    EXPECT_EQ(Actions(), (std::vector<std::string>{"load", "loaded", "show"}));
}

TEST_F(AdNetworkTest, UnitIdentifiersNeverReachTheTrace) {
    AdNetworkSettings s;
    s.rewardedUnit = std::string(AdNetwork::kPublisherPrefix) + "secret-unit-42";
    AdNetwork& net = *(network = &InstallAdNetwork(engine, s));
    const auto id = net.Load(AdFormat::Rewarded, net.UnitId(AdFormat::Rewarded), {});
    Advance(1.5);
    net.Show(id);
    Advance(6);
    // Searches the full JSON of every recorded event, not just the "ad" ones, for part of the unit
    // name.
    for (const auto& e : trace.events()) EXPECT_EQ(e.ToJson().find("secret-unit"), std::string::npos) << e.ToJson();
}

// Two calls made before completion are both answered, once each. A call made after completion is
// not answered on the spot either: done stays at 2 until another frame has run.
TEST_F(AdNetworkTest, InitialisationCompletesAtALaterFrame) {
    AdNetwork& net = Install("");
    int done = 0;
    net.Initialize([&] { ++done; });
    net.Initialize([&] { ++done; });
    EXPECT_FALSE(net.initialized());
    Advance(0.1);
    EXPECT_TRUE(net.initialized());
    EXPECT_EQ(done, 2);
    net.Initialize([&] { ++done; });
    EXPECT_EQ(done, 2);
    Advance(0.1);
    EXPECT_EQ(done, 3);
}

}  // namespace
}  // namespace sniper
