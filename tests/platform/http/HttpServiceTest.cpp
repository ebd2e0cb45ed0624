/*
 * Exercises the HTTP service end to end against a local promo server owned by the fixture.
 * Requests start in Send and advance while the test steps engine frames by hand; the outcome is
 * then read from the request as status, body or error text. Where the client's view is not enough,
 * the server's own statistics show what reached it. The services must be installed on the engine
 * before anything is sent.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/http/HttpService.h"
#include "platform/os/OperatingSystem.h"
#include "support/DevPromoServer.h"

namespace sniper {
namespace {

class HttpServiceTest : public ::testing::Test {
protected:
    // The body runs after the members below are constructed, so engine and server already exist
    // here. http is read last, once InstallHttp has run.
    HttpServiceTest() {
        InstallOperatingSystem(engine, {});
        InstallHttp(engine, HttpOptions{1.0 / 60});
        http = HttpService::Current();
    }

    /// Runs frames until the request is done or `wallSeconds` have passed; the frames run.
    int FramesUntilDone(const HttpRequest& request, double wallSeconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        int frames = 0;
        // Wall time bounds the loop, because the simulated 1/60 s steps say nothing about how long
        // a socket takes. It also ends on the time limit, so callers must check the request's
        // outcome themselves.
        while (!request.isDone() && std::chrono::steady_clock::now() < end) {
            engine.Frame(1.0f / 60);
            ++frames;
        }
        return frames;
    }

    // The returned pointer is the caller's hold on the request; letting it go is what the
    // cancellation test relies on. The default cap is 4 << 20 = 4,194,304 bytes.
    std::shared_ptr<HttpRequest> Get(const std::string& url, std::size_t cap = 4u << 20, float timeout = 15) {
        HttpRequestParams params;
        params.url = url;
        params.maxBodyBytes = cap;
        params.timeoutSeconds = timeout;
        return http->Send(params);
    }

    // Members are destroyed in reverse order, so the server goes before the engine. http is a
    // plain pointer and owns nothing.
    Engine engine;
    HttpService* http = nullptr;
    test::DevPromoServer server{R"({"UTM_Data": [{"title": "A", "file": "icon_red.png"}]})",
                                {"--token", "Bearer 1|abcdefghijabcdefghijabcdefghijabcdefghij"}};
};

TEST_F(HttpServiceTest, PostsAnEncodedFormWithItsHeadersAndReadsTheAnswer) {
    ASSERT_TRUE(server.running());
    HttpRequestParams params;
    params.method = HttpMethod::Post;
    params.url = server.address() + "/api/getAds";
    // Unencoded, the ampersand would end the package field at "com.example.a b". The server's
    // statistics must show the value whole again.
    params.form = {{"package", "com.example.a b&c"}, {"header", "0"}, {"utm_format", "1"}};
    params.headers = {{"Authorization", "Bearer 1|abcdefghijabcdefghijabcdefghijabcdefghij"}};
    auto request = http->Send(params);
    EXPECT_FALSE(request->isDone());
    FramesUntilDone(*request);
    ASSERT_TRUE(request->succeeded()) << request->error();
    EXPECT_EQ(request->status(), 200);
    EXPECT_NE(request->body().find("/images/icon_red.png"), std::string::npos);
    const std::string stats = server.Stats();
    EXPECT_NE(stats.find(R"("package": "com.example.a b&c")"), std::string::npos) << stats;
    EXPECT_NE(stats.find(R"("utm_format": "1")"), std::string::npos) << stats;
    EXPECT_NE(stats.find(R"("last_authorization_ok": true)"), std::string::npos) << stats;
}

TEST_F(HttpServiceTest, FailuresComeBackAsText) {
    ASSERT_TRUE(server.running());
    struct Case {
        const char* what;
        // Held as a function so that each request is sent only when the loop reaches its case.
        std::function<std::shared_ptr<HttpRequest>()> send;
        const char* says;
    } cases[] = {
        {"error status", [&] { return Get(server.address() + "/images/missing.png"); }, "HTTP 404"},
        {"wrong token", [&] {
             HttpRequestParams s;
             s.method = HttpMethod::Post;
             s.url = server.address() + "/api/getAds";
             s.headers = {{"Authorization", ""}};
             return http->Send(s);
         }, "HTTP 401"},
        {"body over the cap", [&] { return Get(server.address() + "/images/interstitial.png", 100); }, "larger than 100 bytes"},
        {"other scheme", [&] { return Get("file:///etc/passwd"); }, "Unsupported address"},
        {"line break in a header", [&] {
             HttpRequestParams s;
             s.url = server.address() + "/stats";
             // CR LF ends a header line, so this value would add a Host line of its own to the
             // request.
             s.headers = {{"Authorization", "x\r\nHost: evil"}};
             return http->Send(s);
         }, "Malformed request header"},
    };
    for (const auto& c : cases) {
        auto request = c.send();
        FramesUntilDone(*request);
        // FramesUntilDone may also have returned on its time limit, which would make the checks
        // below meaningless.
        ASSERT_TRUE(request->isDone()) << c.what;
        EXPECT_FALSE(request->succeeded()) << c.what;
        EXPECT_NE(request->error().find(c.says), std::string::npos) << c.what << ": " << request->error();
        EXPECT_TRUE(request->body().empty()) << c.what;
    }
}

TEST_F(HttpServiceTest, AServerThatIsGoneOrSlowFailsWithoutHoldingFrames) {
    ASSERT_TRUE(server.running());
    // The server holds images back for longer than the 0.5 s this request allows, so the client's
    // timeout comes first.
    ASSERT_TRUE(server.Control(R"({"images": "delay", "delay": 3})"));
    auto slow = Get(server.address() + "/images/icon_red.png", 4u << 20, 0.5f);
    const int frames = FramesUntilDone(*slow);
    EXPECT_GT(frames, 5);  // frames went on while the answer was awaited
    EXPECT_FALSE(slow->succeeded());
    // The first letter is left out so that either capitalisation matches.
    EXPECT_NE(slow->error().find("imed out"), std::string::npos) << slow->error();

    const std::string gone = server.address();
    server.Stop();
    auto refused = Get(gone + "/stats");
    FramesUntilDone(*refused);
    EXPECT_FALSE(refused->succeeded());
    EXPECT_FALSE(refused->error().empty());
}

TEST_F(HttpServiceTest, WithoutANetworkNothingIsSent) {
    ASSERT_TRUE(server.running());
    OperatingSystem::Get()->SetInternetReachability(NetworkReachability::NotReachable);
    auto request = Get(server.address() + "/images/icon_red.png");
    // No frame has run yet: the refusal is complete when Send returns.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), HttpService::kNoNetwork);
    EXPECT_EQ(http->activeCount(), 0u);
    EXPECT_NE(server.Stats().find(R"("image_requests": {})"), std::string::npos);
}

TEST_F(HttpServiceTest, ARequestNobodyWaitsForIsCancelled) {
    ASSERT_TRUE(server.running());
    ASSERT_TRUE(server.Control(R"({"images": "delay", "delay": 3})"));
    // The result is discarded, so the caller's pointer is gone by the end of this statement. The
    // delay keeps an answer from finishing the request before the frame below.
    Get(server.address() + "/images/icon_red.png");
    engine.Frame(1.0f / 60);
    EXPECT_EQ(http->activeCount(), 0u);
}

}  // namespace
}  // namespace sniper
