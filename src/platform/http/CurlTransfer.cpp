/*
 * Turns one HttpRequest into a configured libcurl easy handle and carries curl's outcome back into
 * that request. The constructor checks the address, sets limits and callbacks, then adds headers
 * and body; a problem goes to setupError_, which the owner must read before running the handle.
 * During the transfer OnBody appends to the request's own buffer through the `this` given to curl,
 * so the object must stay alive while the handle runs. Complete or Fail then ends the request.
 */
#include "platform/http/CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

namespace sniper {

namespace {

// The cast matters where char is signed: a UTF-8 byte such as 0xC3 would compare as negative and
// count as a control character.
bool HasLineBreakOrControl(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Escape(CURL* easy, const std::string& text) {
    char* out = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
    if (!out) return {};
    std::string s(out);
    curl_free(out);
    return s;
}

}  // namespace

CurlTransfer::CurlTransfer(std::shared_ptr<HttpRequest> request) : request_(std::move(request)) {
    const HttpRequestParams& params = request_->params();
    if (!AllowedScheme() || HasLineBreakOrControl(params.url) || params.url.find(' ') != std::string::npos) {
        setupError_ = "Unsupported address";
        return;
    }
    easy_ = curl_easy_init();
    if (!easy_) {
        setupError_ = "Cannot start a transfer";
        return;
    }
    CURL* e = static_cast<CURL*>(easy_);
    curl_easy_setopt(e, CURLOPT_URL, params.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // The floor turns a zero or negative setting into 1 ms, because curl takes a total timeout of
    // 0 to mean no limit. A setting of 15 s becomes 15000.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.001f, params.timeoutSeconds) * 1000));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max(0.001f, params.connectTimeoutSeconds) * 1000));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(params.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(e, CURLOPT_PRIVATE, this);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");  // whatever curl can decode

    curl_slist* list = nullptr;
    for (const auto& [name, value] : params.headers) {
        if (HasLineBreakOrControl(name) || HasLineBreakOrControl(value) || name.empty() ||
            name.find(':') != std::string::npos) {
            // Headers added so far still go into headers_ below, so the destructor frees them
            // although the transfer won't run.
            setupError_ = "Malformed request header";
            break;
        }
        // "Name;" sends a header with an empty value; "Name:" would remove it.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        if (curl_slist* next = curl_slist_append(list, line.c_str())) list = next;
    }
    headers_ = list;
    if (list) curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);

    if (params.method == HttpMethod::Post) {
        // curl keeps the POSTFIELDS pointer and does not copy the bytes, so the encoded form lives
        // in a member and not in a local.
        postBody_ = EncodeForm();
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody_.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, postBody_.c_str());
    } else {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
}

CurlTransfer::~CurlTransfer() {
    // The handle goes first because it still points at the header list.
    if (easy_) curl_easy_cleanup(static_cast<CURL*>(easy_));
    if (headers_) curl_slist_free_all(static_cast<curl_slist*>(headers_));
}

bool CurlTransfer::AllowedScheme() const {
    const std::string url = Lower(request_->params().url.substr(0, 8));
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

std::string CurlTransfer::EncodeForm() const {
    std::string body;
    CURL* e = static_cast<CURL*>(easy_);
    for (const auto& [name, value] : request_->params().form) {
        // Fields a = "x y" and b = "1&2" give a=x%20y&b=1%262, so an & inside a value is not taken
        // for a separator.
        if (!body.empty()) body += '&';
        body += Escape(e, name) + '=' + Escape(e, value);
    }
    return body;
}

std::size_t CurlTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto* t = static_cast<CurlTransfer*>(self);
    const std::size_t bytes = size * count;
    std::string& body = t->request_->bodyBuffer();
    // CURLOPT_MAXFILESIZE_LARGE can act on a length the server declares; this check also covers
    // undeclared lengths and counts bytes after decoding. A body of exactly maxBodyBytes passes.
    if (body.size() + bytes > t->request_->params().maxBodyBytes) {
        t->tooLarge_ = true;
        return 0;  // aborts the transfer
    }
    body.append(data, bytes);
    return bytes;
}

void CurlTransfer::Complete(int curlCode) {
    long status = 0;
    if (easy_) curl_easy_getinfo(static_cast<CURL*>(easy_), CURLINFO_RESPONSE_CODE, &status);
    const auto code = static_cast<CURLcode>(curlCode);
    // Tested first, because an abort from OnBody arrives as a write error, whose text would hide
    // the real cause.
    if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        request_->Finish(status, "Answer larger than " + std::to_string(request_->params().maxBodyBytes) + " bytes");
    } else if (code != CURLE_OK) {
        request_->Finish(status, errorBuffer_[0] ? std::string(errorBuffer_) : std::string(curl_easy_strerror(code)));
    } else if (status < 200 || status >= 300) {
        request_->Finish(status, "HTTP " + std::to_string(status));
    } else {
        request_->Finish(status, "");
    }
}

void CurlTransfer::Fail(const std::string& error) { request_->Finish(0, error); }

}  // namespace sniper
