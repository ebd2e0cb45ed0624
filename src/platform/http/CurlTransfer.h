#pragma once
// One libcurl easy handle and everything it points at (form body, header list, error
// buffer), owned together so that none outlives the others. Internal to the HTTP service.

#include <memory>
#include <string>

#include "platform/http/HttpRequest.h"

namespace sniper {

class CurlTransfer {
public:
    /// Prepares the transfer; `setupError()` says why it cannot run, if so.
    explicit CurlTransfer(std::shared_ptr<HttpRequest> request);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    void* easy() const { return easy_; }  // CURL*
    const std::string& setupError() const { return setupError_; }
    /// The waiting side let go of the request: nobody needs the answer.
    bool abandoned() const { return request_.use_count() == 1; }
    /// Finishes the request with curl's result for this transfer.
    void Complete(int curlCode);
    /// Finishes the request as failed with `error`.
    void Fail(const std::string& error);

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    std::string EncodeForm() const;
    bool AllowedScheme() const;

    std::shared_ptr<HttpRequest> request_;
    void* easy_ = nullptr;           // CURL*
    void* headers_ = nullptr;        // curl_slist*
    std::string postBody_;
    std::string setupError_;
    bool tooLarge_ = false;
    char errorBuffer_[256] = {};     // CURL_ERROR_SIZE
};

}  // namespace sniper
