/*
 * Runs the real fetch against a local server: the service waits a second, asks for the document,
 * then fetches the pictures and files their creatives by type. A test sets the server's behaviour
 * first, then creates the service, then plays frames until an expected event appears. The server
 * answers in wall time while the game advances by frames, so the waiting loop watches both.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "crosspromo/PromoFixture.h"
#include "platform/http/HttpService.h"
#include "platform/os/OperatingSystem.h"
#include "support/DevPromoServer.h"
#include "support/ScratchDir.h"

namespace sniper::UTM {
namespace {

constexpr const char* kToken = "Bearer 3|Q1w2E3r4T5y6U7i8O9p0A1s2D3f4G5h6J7k8L9z0";

// Three icons out of order, one of a type the game does not know, a banner, an interstitial.
constexpr const char* kCreatives = R"({"UTM_Data": [
  {"priority": 2, "title": "Desert Convoy", "file": "icon_green.png", "link": "com.example.desert", "type": "icon", "screen": ["MainMenu"], "duration": 4},
  {"priority": 1, "title": "Harbour Heist", "file": "icon_red.png", "link": "com.example.harbour", "type": "icon", "screen": ["MainMenu"], "duration": 3},
  {"priority": 3, "title": "Sky Patrol", "file": "icon_blue.png", "link": "com.example.sky", "type": "icon", "screen": ["MainMenu"], "duration": 5},
  {"priority": 0, "title": "Odd One", "file": "native.png", "link": "com.example.odd", "type": "banner_xl", "screen": ["MainMenu"], "duration": 5},
  {"priority": 1, "title": "Harbour Heist", "file": "banner.png", "link": "com.example.harbour", "type": "smartbanner", "screen": ["MainMenu"], "duration": 6},
  {"priority": 1, "title": "Sky Patrol", "file": "interstitial.png", "link": "com.example.sky", "type": "interstitial", "screen": [], "duration": 10}
]})";

class UTM_ClassTest : public PromoFixture {
protected:
    // The server member is built before this body runs, so its address is known here. It starts
    // with the same token as the settings, which lets its authorization check pass. The base has
    // already emptied the settings, so the ones made here stand.
    explicit UTM_ClassTest(std::vector<std::string> serverArgs = {"--token", kToken})
        : server(kCreatives, std::move(serverArgs)) {
        OperatingSystem::Get()->SetInternetReachability(NetworkReachability::ViaLocalArea);
        HttpService::Current()->SetKeepPace(1.0 / 60);
        UTM_Settings s;
        s.server = server.address();
        s.package = "com.example.sniper";
        s.tokens[0] = kToken;
        UTM_Settings::SetCurrent(s);
    }

    /// Plays frames until `done` holds or `wallSeconds` pass; the number of frames played.
    int PlayUntil(const std::function<bool()>& done, double wallSeconds = 30) {
        // Running out of time is not reported here: the loop just ends, and the checks that follow
        // in the test have to catch it. The limit keeps a lost reply from hanging the run.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        int frames = 0;
        while (!done() && std::chrono::steady_clock::now() < end) {
            engine.Frame(1.0f / 60);
            ++frames;
        }
        return frames;
    }
    // Holds once at least count such events exist. It keeps the name as a bare pointer, so pass a
    // string that outlives the wait, such as a literal.
    std::function<bool()> Sent(const char* name, std::size_t count = 1) {
        return [this, name, count] { return trace.Count("analytics", {{"name", name}}) >= count; };
    }
    std::size_t Events(const char* name) const { return trace.Count("analytics", {{"name", name}}); }
    std::vector<int> Priorities(UTM_Type type) const {
        std::vector<int> out;
        if (const auto* list = UTM_Handler::GetList(type))
            for (const auto& c : *list) out.push_back(c.priority);
        return out;
    }

    test::DevPromoServer server;
};

// The check at 0.9 s falls just inside the wait of a second after launch. The document lists the
// icons as 2, 1, 3, and the unknown type with priority 0 is filed as an icon too, so sorting gives
// 0, 1, 2, 3.
TEST_F(UTM_ClassTest, ASecondAfterLaunchEveryCreativeIsFetchedAndFiledByTypeAndPriority) {
    ASSERT_TRUE(server.running());
    Service();
    Advance(0.9f);
    EXPECT_EQ(Events("UTM_ServerRequest_Send"), 0u);
    PlayUntil(Sent("UTM_TextureRequest_Successful", 6));
    EXPECT_EQ(Events("UTM_ServerRequest_Send"), 1u);
    EXPECT_EQ(Events("UTM_ServerRequest_Successful"), 1u);
    EXPECT_EQ(Events("UTM_TextureRequest_Send"), 6u);
    EXPECT_EQ(Priorities(UTM_Type::icon), (std::vector<int>{0, 1, 2, 3}));  // the unknown type among them
    EXPECT_EQ(Priorities(UTM_Type::smartBanner), std::vector<int>{1});
    ASSERT_TRUE(UTM_Handler::instance->IsInterstitualUTMLoaded());
    const SpritePixels* pixels = UTM_Handler::GetList(UTM_Type::interstitial)->front().sprite.pixels();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->width, 96);

    const std::string stats = server.Stats();
    EXPECT_NE(stats.find(R"("package": "com.example.sniper", "header": "0", "utm_format": "1")"), std::string::npos) << stats;
    EXPECT_NE(stats.find(R"("last_authorization_ok": true)"), std::string::npos) << stats;
    // No recorded event may contain the token, whatever its kind, so a piece of it is searched for
    // in each one.
    for (const auto& e : trace.events()) EXPECT_EQ(e.ToJson().find("Q1w2E3r4"), std::string::npos) << e.ToText();
}

TEST_F(UTM_ClassTest, AServerThatIsDownIsTriedSixTimesASecondApart) {
    server.Stop();
    Service();
    PlayUntil(Sent("UTM_ServerRequest_Error"));
    EXPECT_EQ(Events("UTM_ServerRequest_Send"), 6u);
    std::vector<std::string> retries;
    for (const auto& l : Logs())
        if (l.rfind("Network Connection Error (retry - ", 0) == 0) retries.push_back(l);
    ASSERT_EQ(retries.size(), 6u);
    for (std::size_t n = 1; n <= 6; ++n) {
        const std::string line = "Network Connection Error (retry - " + std::to_string(n) + " time(s)). Error: ";
        EXPECT_EQ(retries[n - 1].rfind(line, 0), 0u) << retries[n - 1];
        EXPECT_GT(retries[n - 1].size(), line.size());  // with curl's reason
    }
    const auto* error = trace.Find("analytics", {{"name", "UTM_ServerRequest_Error"}}).front();
    EXPECT_NE(error->FieldText("params").find("\"error\""), std::string::npos);
    // Five waits of a second between six tries.
    const double spread = error->real - trace.Find("analytics", {{"name", "UTM_ServerRequest_Send"}}).front()->real;
    EXPECT_GE(spread, 5.0);
    EXPECT_LT(spread, 5.6);  // and a few frames for the refusals themselves
    EXPECT_EQ(UTM_Handler::GetList(UTM_Type::icon), nullptr);
}

TEST_F(UTM_ClassTest, AnAnswerThatIsNoDocumentLoadsNothing) {
    // The fault is set before the service exists, so it is in force when the first request
    // arrives.
    ASSERT_TRUE(server.Control(R"({"api": "malformed"})"));
    Service();
    PlayUntil(Sent("UTM_ServerRequest_DataInvalid"));
    EXPECT_EQ(Events("UTM_ServerRequest_DataInvalid"), 1u);
    EXPECT_EQ(Events("UTM_ServerRequest_Successful"), 0u);
    const auto logs = Logs();
    EXPECT_NE(std::find(logs.begin(), logs.end(), "Issue in Data From Server Side."), logs.end());
    EXPECT_EQ(Events("UTM_TextureRequest_Send"), 0u);
}

TEST_F(UTM_ClassTest, APictureThatKeepsFailingSkipsOnlyItsCreative) {
    ASSERT_TRUE(server.Control(R"({"fail_images": ["icon_red.png", "icon_blue.png"]})"));
    Service();
    PlayUntil(Sent("UTM_TextureRequest_Successful", 4));
    EXPECT_EQ(Events("UTM_TextureRequest_Error"), 2u);
    // The four good pictures take one request each and the two failing ones six each: 4 + 12 = 16,
    // the same as the sum here.
    EXPECT_EQ(Events("UTM_TextureRequest_Send"), 6u + 2 * 6u - 2u);  // 6 tries for each failing one
    // The icons left are Odd One with 0 and Desert Convoy with 2; priorities 1 and 3 had the
    // failing files.
    EXPECT_EQ(Priorities(UTM_Type::icon), (std::vector<int>{0, 2}));
    EXPECT_EQ(Priorities(UTM_Type::interstitial), std::vector<int>{1});
}

TEST_F(UTM_ClassTest, BodiesThatAreNoPictureAreSkippedWithoutRetries) {
    ASSERT_TRUE(server.Control(R"({"images": "truncated"})"));
    Service();
    // Six sends alone could leave the last body still on its way, so the wait also asks the server
    // whether it has handed out the interstitial picture. The half second after that gives the
    // game time to handle it.
    PlayUntil([this] { return Events("UTM_TextureRequest_Send") >= 6 && server.Stats().find("interstitial.png\": 1") != std::string::npos; });
    Advance(0.5f);
    EXPECT_EQ(Events("UTM_TextureRequest_Send"), 6u);
    EXPECT_EQ(Events("UTM_TextureRequest_Successful"), 0u);
    EXPECT_EQ(Events("UTM_TextureRequest_Error"), 0u);
    EXPECT_EQ(UTM_Handler::GetList(UTM_Type::icon), nullptr);
}

TEST_F(UTM_ClassTest, ASlowServerHoldsNoFrame) {
    ASSERT_TRUE(server.Control(R"({"api": "delay", "delay": 1.5})"));
    Service();
    // This first wait uses up the second after launch, so that only frames played while the reply
    // is due are counted. A delay of 1.5 s is about 90 frames at 60 a second, well over the 30
    // asked for.
    PlayUntil(Sent("UTM_ServerRequest_Send"));
    const int frames = PlayUntil(Sent("UTM_ServerRequest_Successful"));
    EXPECT_GT(frames, 30);  // the game played on while the answer was awaited
    EXPECT_EQ(Events("UTM_ServerRequest_Successful"), 1u);
}

TEST_F(UTM_ClassTest, WithoutANetworkOrShortOfMemoryNothingIsAsked) {
    test::ScratchDir dir;
    // 102400 kB is 100 MB, well below the 400 MB limit.
    std::ofstream(dir / "meminfo") << "MemAvailable: 102400 kB\n";
    struct Case {
        const char* says;
        std::function<void()> set;
    } cases[] = {
        {"Internet Not Available.", [] { OperatingSystem::Get()->SetInternetReachability(NetworkReachability::NotReachable); }},
        {"Not Enough Memory Available.", [&] { OperatingSystem::Get()->SetMeminfoPath(dir / "meminfo"); }},
    };
    for (const auto& c : cases) {
        trace.Clear();
        c.set();
        Service();
        Advance(3.0f);
        EXPECT_EQ(Logs(), std::vector<std::string>{c.says});
        EXPECT_EQ(trace.Count("analytics"), 0u) << c.says;
        // Each round must leave no service behind, and the network comes back so that the second
        // round can stop only for its memory.
        UTM_Handler::instance->gameObject()->SetActive(false);
        UTM_Handler::instance.reset();
        OperatingSystem::Get()->SetInternetReachability(NetworkReachability::ViaLocalArea);
    }
    EXPECT_NE(server.Stats().find(R"("api_requests": 0)"), std::string::npos);
}

TEST_F(UTM_ClassTest, WithTheDebugLogOffTheFetchWritesNoLine) {
    Service(false);
    PlayUntil(Sent("UTM_TextureRequest_Successful", 6));
    // With no log to read, this event is what shows that the fetch took place.
    EXPECT_EQ(Events("UTM_ServerRequest_Successful"), 1u);
    EXPECT_TRUE(Logs().empty());
}

}  // namespace
}  // namespace sniper::UTM
