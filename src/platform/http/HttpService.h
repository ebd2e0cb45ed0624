#pragma once
// The HTTP service: GET and POST (URL-encoded form) requests on one libcurl multi handle,
// advanced once per frame at the frame's end without blocking, so a routine can wait on
// a request while frames go on:
//
//     auto request = HttpService::Current()->Send({HttpMethod::Get, url});
//     co_await WaitFor(*request);
//     if (request->succeeded()) Use(request->body());
//
// Every transfer has a timeout and a cap on the size of its answer; only http and https
// are spoken (redirects included). While the platform reports no network (the runner's
// --offline), a request fails at once with "No network connection" and nothing is sent.
// Header values (the access tokens among them) are never logged or traced.
// Main thread only.

#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/http/HttpOptions.h"
#include "platform/http/HttpRequest.h"

namespace sniper {

class CurlTransfer;

class HttpService : public Subsystem {
public:
    /// The error text of a request made while the network is unreachable.
    static constexpr const char* kNoNetwork = "No network connection";

    explicit HttpService(HttpOptions options = {});
    ~HttpService() override;

    /// The current engine's service, or nullptr.
    static HttpService* Current();

    /// Starts a request; it finishes at a later poll (or at once when it cannot start).
    std::shared_ptr<HttpRequest> Send(HttpRequestParams params);
    /// Advances every transfer without blocking and finishes those that are over.
    void Poll();
    /// Changes how long frames with a transfer in flight take (HttpOptions::keepPaceSeconds).
    void SetKeepPace(double seconds) { options_.keepPaceSeconds = seconds; }
    /// Transfers in flight.
    std::size_t activeCount() const { return transfers_.size(); }

    /// Wall-clock seconds the longest poll took (waits for pace excluded), and the last one.
    double worstPollSeconds() const { return worstPoll_; }
    double lastPollSeconds() const { return lastPoll_; }
    /// The thread's CPU seconds in the last poll (the wall time less any time the system
    /// gave to other work).
    double lastPollCpuSeconds() const { return lastPollCpu_; }
    void ResetPollFigures() { worstPoll_ = lastPoll_ = lastPollCpu_ = 0; }

    void OnFrameEnd() override;

private:
    void FinishDone();
    void DropAbandoned();
    void KeepPace();

    HttpOptions options_;
    void* multi_ = nullptr;  // CURLM*
    std::vector<std::unique_ptr<CurlTransfer>> transfers_;
    double worstPoll_ = 0;
    double lastPoll_ = 0;
    double lastPollCpu_ = 0;
    std::chrono::steady_clock::time_point lastFrameEnd_ = std::chrono::steady_clock::now();
};

/// Adds the HTTP service to an engine.
void InstallHttp(Engine& engine, HttpOptions options = {});

}  // namespace sniper
