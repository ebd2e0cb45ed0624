// The frame cost of the HTTP service while the cross-promotion fetch and its picture
// downloads run against the development server on loopback: every frame's poll is timed
// and the worst and mean are reported. Budget: no frame spends 1 ms in the service.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/Services.h"
#include "crosspromo/UTM_Handler.h"
#include "crosspromo/UTM_Settings.h"
#include "platform/engine/Engine.h"
#include "platform/http/HttpService.h"
#include "platform/os/OperatingSystem.h"
#include "platform/scene/ContentLibrary.h"
#include "support/DevPromoServer.h"

namespace sniper {
namespace {

// Twenty-four creatives over the six sample pictures.
std::string Creatives() {
    // Read in step with types by i % 6, so each picture keeps its own type. Three of the six slots
    // are icons, and 24 entries go round the slots four times, which makes 12 icons: the count the
    // frame loop below waits for.
    const char* files[] = {"icon_red.png", "icon_green.png", "icon_blue.png", "banner.png", "native.png", "interstitial.png"};
    const char* types[] = {"icon", "icon", "icon", "smartbanner", "native", "interstitial"};
    std::string doc = R"({"UTM_Data": [)";
    for (int i = 0; i < 24; ++i) {
        if (i) doc += ",";
        doc += R"({"priority": )" + std::to_string(i % 5) + R"(, "title": "Game )" + std::to_string(i) + R"(", "file": ")" +
               files[i % 6] + R"(", "link": "com.example.g)" + std::to_string(i) + R"(", "type": ")" + types[i % 6] +
               R"(", "screen": ["MainMenu"], "duration": 3})";
    }
    return doc + "]}";
}

// Each iteration builds a fresh engine and fetches from the one server. Engine set-up falls inside
// the benchmark's own time, but the counters come from the poll figures alone.
void BM_PromoFetchFrames(benchmark::State& state) {
    test::DevPromoServer server(Creatives());
    if (!server.running()) {
        state.SkipWithError("the development server did not start");
        return;
    }
    double worst = 0, total = 0, worstCpu = 0;
    std::int64_t frames = 0, loaded = 0, busy = 0, over = 0, firstOver = 0;
    std::vector<double> polls;
    for (auto _ : state) {
        EngineOptions o;
        o.contentDir = SNIPER_CONTENT_DIR;
        Engine engine(std::move(o));
        app::ServiceOptions services;
        services.memoryMb = 4096;
        app::InstallPlatformServices(engine, services);
        UTM::UTM_Settings s;
        s.server = server.address();
        // Set before the object below is loaded, so its components can already find the server's
        // address.
        UTM::UTM_Settings::SetCurrent(s);
        engine.content().LoadObjectFromText("name: Promo\ncomponents:\n  - UTM_Class: {}\n  - UTM_Handler: {}\n", nullptr, nullptr);
        HttpService* http = HttpService::Current();
        // A wall-clock limit: the frames run back to back without waiting for their 1/60 s, while
        // the downloads take real time.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // A null list counts as no icons yet.
        auto icons = [] { const auto* l = UTM::UTM_Handler::GetList(UTM::UTM_Type::icon); return l ? l->size() : 0u; };
        while (icons() < 12 && std::chrono::steady_clock::now() < end) {
            engine.Frame(1.0f / 60);
            const double poll = http->lastPollSeconds();
            worst = std::max(worst, poll);
            // Polls of zero length stay out of the percentile, though the mean still divides by
            // every frame.
            if (poll > 0) { ++busy; polls.push_back(poll); }
            worstCpu = std::max(worstCpu, http->lastPollCpuSeconds());
            // The current poll is already in the vector, and the vector is kept across iterations,
            // so this counts among the first three busy polls of the whole run.
            if (poll > 1e-3) { ++over; if (polls.size() <= 3) ++firstOver; }
            total += http->lastPollSeconds();
            http->ResetPollFigures();
            ++frames;
        }
        // Five iterations of 12 icons add up to 60; a lower sum means that an iteration ran into
        // its time limit.
        loaded += static_cast<std::int64_t>(icons());
    }
    state.counters["worst_poll_ms"] = worst * 1000;
    state.counters["worst_poll_cpu_ms"] = worstCpu * 1000;
    state.counters["mean_poll_us"] = frames ? total / static_cast<double>(frames) * 1e6 : 0;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["polls_with_transfers"] = static_cast<double>(busy);
    state.counters["polls_over_1ms"] = static_cast<double>(over);
    state.counters["of_them_first_three"] = static_cast<double>(firstOver);
    std::sort(polls.begin(), polls.end());
    // Needs the sorted order. With 200 polls the index is 198; it stays below the size for any
    // non-empty vector.
    state.counters["p99_poll_us"] = polls.empty() ? 0 : polls[polls.size() * 99 / 100] * 1e6;
    state.counters["icons_loaded"] = static_cast<double>(loaded);
}
BENCHMARK(BM_PromoFetchFrames)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sniper
