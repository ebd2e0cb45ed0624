#pragma once
// One HTTP request as the game sees it: what to send, and, once finished, what came back.
// A request is shared between the service that runs it and the routine that waits on it
// (`co_await WaitFor(*request)`); dropping the last handle of an unfinished request
// cancels its transfer at the service's next poll.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace sniper {

enum class HttpMethod { Get, Post };

/// What a request sends. Form fields and headers keep the order they are given in.
struct HttpRequestParams {
    HttpMethod method = HttpMethod::Get;
    std::string url;                                          ///< http:// or https:// only
    std::vector<std::pair<std::string, std::string>> form;    ///< POST body, URL-encoded
    std::vector<std::pair<std::string, std::string>> headers; ///< name, value (no line breaks)
    float timeoutSeconds = 15.0f;                             ///< whole transfer, wall clock
    float connectTimeoutSeconds = 10.0f;
    std::size_t maxBodyBytes = 4u << 20;                      ///< a longer answer fails
};

class HttpRequest {
public:
    explicit HttpRequest(HttpRequestParams params) : params_(std::move(params)) {}

    const HttpRequestParams& params() const { return params_; }
    /// Finished, well or not.
    bool isDone() const { return done_; }
    /// Finished with a 2xx answer whose body arrived whole.
    bool succeeded() const { return done_ && error_.empty(); }
    /// Why it failed, as text ("Couldn't connect to server", "HTTP 500", "No network
    /// connection"); empty while running or when it succeeded.
    const std::string& error() const { return error_; }
    /// The HTTP status of the answer; 0 when none came.
    long status() const { return status_; }
    const std::string& body() const { return body_; }

    // The service's side.
    void Finish(long status, std::string error) {
        status_ = status;
        error_ = std::move(error);
        if (!error_.empty()) body_.clear();
        done_ = true;
    }
    std::string& bodyBuffer() { return body_; }

private:
    HttpRequestParams params_;
    bool done_ = false;
    long status_ = 0;
    std::string error_;
    std::string body_;
};

}  // namespace sniper
