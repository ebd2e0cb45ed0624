/*
 * Opens pages from the streaming assets and answers script calls without executing any script.
 * LoadURL decodes the address, checks the path, reads the text and collects the function names
 * declared in it; EvaluateJS only matches a call against those names and records it. A refused
 * load leaves the previous page and its names in place.
 */
#include "platform/ui/WebView.h"

#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/engine/Engine.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/trace/Trace.h"

SNIPER_COMPONENT(sniper::WebView)

namespace sniper {

namespace {

constexpr const char* kFileScheme = "file://";

std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // "%20" becomes a space. A percent sign without two hex digits after it is copied
        // unchanged, so stoi gets only valid input.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool Inside(const std::filesystem::path& file, const std::filesystem::path& dir) {
    std::error_code ec;
    // Resolves links and ".." before comparing, and accepts a path whose last parts do not exist.
    const auto f = std::filesystem::weakly_canonical(file, ec);
    if (ec) return false;
    const auto d = std::filesystem::weakly_canonical(dir, ec);
    if (ec) return false;
    const auto rel = f.lexically_relative(d);
    // For the folder /a/b, the file /a/c.html gives "../c.html" and is rejected. An empty result
    // means no relative path exists between the two.
    return !rel.empty() && *rel.begin() != "..";
}

}  // namespace

std::filesystem::path WebView::StreamingAssetsDir() {
    Engine* engine = Engine::Current();
    return engine ? engine->content().root() / "StreamingAssets" : std::filesystem::path("StreamingAssets");
}

std::string WebView::FileUrl(const std::string& file) {
    std::error_code ec;
    std::string path = std::filesystem::absolute(StreamingAssetsDir() / file, ec).lexically_normal().string();
    std::string out = kFileScheme;
    for (char ch : path) out += ch == ' ' ? std::string("%20") : std::string(1, ch);
    return out;
}

bool WebView::LoadURL(const std::string& url) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (url.rfind(kFileScheme, 0) != 0) {
        Report("refused", "not a local page");
        return false;
    }
    const std::filesystem::path file = Unescape(url.substr(std::string(kFileScheme).size()));
    std::ifstream in(file);
    if (!Inside(file, StreamingAssetsDir()) || !in) {
        Report("refused", file.filename().string());
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string html = text.str();
    // Emptied only after the checks pass, so names from the earlier page cannot answer calls to
    // the new one.
    functions_.clear();
    // Finds "function Name(" anywhere in the text, even in a comment; an unnamed function assigned
    // to a variable is not found.
    static const std::regex kFunction(R"(function\s+([A-Za-z_][A-Za-z0-9_]*)\s*\()");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), kFunction); it != std::sregex_iterator(); ++it)
        functions_.insert((*it)[1].str());
    page_ = file.filename().string();
    Report("load", page_);
    return true;
}

bool WebView::EvaluateJS(const std::string& call) {
    // The whole string must match: "HideAll();" yields HideAll, while a call with arguments or a
    // second statement fails.
    static const std::regex kCall(R"(\s*([A-Za-z_][A-Za-z0-9_]*)\s*\(\s*\)\s*;?\s*)");
    std::smatch m;
    if (page_.empty() || !std::regex_match(call, m, kCall) || !functions_.count(m[1].str())) {
        Log("web view: the page has no function for \"" + call + "\"");
        return false;
    }
    lastCall_ = m[1].str();
    Report("script", lastCall_);
    return true;
}

void WebView::SetMargins(int left, int top, int right, int bottom) {
    left_ = left, top_ = top, right_ = right, bottom_ = bottom;
}

void WebView::Show() {
    if (visible_) return;
    visible_ = true;
    Report("show", page_);
}

void WebView::Hide() {
    if (!visible_) return;
    visible_ = false;
    Report("hide", page_);
}

void WebView::Report(const char* action, const std::string& detail) const {
    if (Engine* engine = Engine::Current()) engine->trace().Emit("webview", {{"action", action}, {"detail", detail}});
}

}  // namespace sniper
