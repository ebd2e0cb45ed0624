/*
 * Runs HTTP transfers side by side on one curl multi handle, driven from the engine's frame end.
 * Send checks reachability, builds a CurlTransfer and adds its easy handle to the multi handle,
 * while the caller shares the request. Poll drops transfers nobody waits for, lets curl do the
 * work that is ready, then finishes those curl reports as over. With a pace set, OnFrameEnd goes
 * on polling until the frame has lasted long enough or transfers_ is empty.
 */
#include "platform/http/HttpService.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <time.h>

#include "platform/http/CurlTransfer.h"
#include "platform/os/OperatingSystem.h"

namespace sniper {

namespace {

using SteadyClock = std::chrono::steady_clock;

CURLM* Multi(void* m) { return static_cast<CURLM*>(m); }

void GlobalInitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool NetworkReachable() {
    // With no OperatingSystem present the network counts as reachable, and curl finds out for
    // itself.
    const OperatingSystem* os = OperatingSystem::Get();
    return !os || os->InternetReachability() != NetworkReachability::NotReachable;
}

double ThreadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double SecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

}  // namespace

HttpService::HttpService(HttpOptions options) : options_(options) {
    GlobalInitOnce();
    multi_ = curl_multi_init();
}

HttpService::~HttpService() {
    for (auto& t : transfers_) {
        curl_multi_remove_handle(Multi(multi_), static_cast<CURL*>(t->easy()));
        // Failing the request sets isDone, so a holder that outlives the service does not see it
        // as still running.
        t->Fail("Cancelled");
    }
    transfers_.clear();
    if (multi_) curl_multi_cleanup(Multi(multi_));
}

HttpService* HttpService::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetService<HttpService>() : nullptr;
}

std::shared_ptr<HttpRequest> HttpService::Send(HttpRequestParams params) {
    auto request = std::make_shared<HttpRequest>(std::move(params));
    if (!NetworkReachable()) {
        request->Finish(0, kNoNetwork);
        return request;
    }
    auto transfer = std::make_unique<CurlTransfer>(request);
    if (!transfer->setupError().empty()) {
        transfer->Fail(transfer->setupError());
        return request;
    }
    if (!multi_ || curl_multi_add_handle(Multi(multi_), static_cast<CURL*>(transfer->easy())) != CURLM_OK) {
        transfer->Fail("Cannot start a transfer");
        return request;
    }
    transfers_.push_back(std::move(transfer));
    return request;
}

void HttpService::Poll() {
    // With nothing in flight the timing figures keep their last values.
    if (transfers_.empty()) return;
    const auto start = SteadyClock::now();
    const double cpuStart = ThreadCpuSeconds();
    DropAbandoned();
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    FinishDone();
    lastPoll_ = SecondsSince(start);
    lastPollCpu_ = ThreadCpuSeconds() - cpuStart;
    worstPoll_ = std::max(worstPoll_, lastPoll_);
}

void HttpService::DropAbandoned() {
    for (auto it = transfers_.begin(); it != transfers_.end();) {
        if ((*it)->abandoned()) {
            // Detach before erase, since erase destroys the CurlTransfer and with it the easy
            // handle.
            curl_multi_remove_handle(Multi(multi_), static_cast<CURL*>((*it)->easy()));
            it = transfers_.erase(it);
        } else {
            ++it;
        }
    }
}

void HttpService::FinishDone() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Both values are copied out because the message is no longer valid once its handle is
        // removed from the multi handle.
        CURL* easy = msg->easy_handle;
        const int code = msg->data.result;
        auto it = std::find_if(transfers_.begin(), transfers_.end(), [easy](const auto& t) { return t->easy() == easy; });
        if (it == transfers_.end()) continue;
        curl_multi_remove_handle(Multi(multi_), easy);
        (*it)->Complete(code);
        transfers_.erase(it);
    }
}

void HttpService::KeepPace() {
    if (options_.keepPaceSeconds <= 0) return;
    // Wait in short slices, polling between them, until the frame has taken its step or
    // nothing is in flight any more.
    while (!transfers_.empty() && SecondsSince(lastFrameEnd_) < options_.keepPaceSeconds) {
        const double left = options_.keepPaceSeconds - SecondsSince(lastFrameEnd_);
        int ready = 0;
        // Returns early on network activity, otherwise sleeps for what is left. With a pace of
        // 0.02 s and 0.0195 s gone, 0.5 ms truncates to 0, and the floor of 1 ms keeps the loop
        // from spinning.
        curl_multi_poll(Multi(multi_), nullptr, 0, std::max(1, static_cast<int>(left * 1000)), &ready);
        Poll();
    }
}

void HttpService::OnFrameEnd() {
    Poll();
    KeepPace();
    // Stamped after the wait, so the next frame's own work counts towards its pace.
    lastFrameEnd_ = SteadyClock::now();
}

void InstallHttp(Engine& engine, HttpOptions options) { engine.AddService(std::make_unique<HttpService>(options)); }

}  // namespace sniper
