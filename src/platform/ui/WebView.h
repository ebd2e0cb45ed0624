#pragma once
// An embedded web view over the game's screen that shows pages shipped with the game: it
// opens "file://" addresses of files inside the content's streaming assets folder and
// nothing else (no network, no file outside that folder). A page's script functions are
// called by name ("HideAll();"); a call to a function the page does not define does
// nothing and is logged. The view has margins (pixels from each screen edge) and is
// hidden or visible.
//
// Loads, refusals, script calls and visibility are reported to the trace ("webview":
// action, and the page's file name or the call).

#include <filesystem>
#include <set>
#include <string>

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class WebView : public Component {
public:
    /// Where the pages are: the content's "StreamingAssets" folder.
    static std::filesystem::path StreamingAssetsDir();
    /// "file://" + the absolute path of `file` in the streaming assets, spaces as "%20".
    static std::string FileUrl(const std::string& file);

    /// Opens a local page; false (and nothing loaded) for any other address or a file
    /// that is missing or outside the streaming assets.
    bool LoadURL(const std::string& url);
    /// Runs one of the page's functions, written "Name();". False when no page is loaded
    /// or the page defines no such function.
    bool EvaluateJS(const std::string& call);
    void SetMargins(int left, int top, int right, int bottom);
    void Show();
    void Hide();

    bool loaded() const { return !page_.empty(); }
    bool visible() const { return visible_; }
    const std::string& lastCall() const { return lastCall_; }
    int marginLeft() const { return left_; }
    int marginTop() const { return top_; }
    int marginRight() const { return right_; }
    int marginBottom() const { return bottom_; }

    static void Reflect(ClassBuilder<WebView>&) {}

private:
    void Report(const char* action, const std::string& detail) const;

    std::string page_;  // file name of the loaded page
    std::set<std::string> functions_;
    std::string lastCall_;
    bool visible_ = false;
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

}  // namespace sniper
