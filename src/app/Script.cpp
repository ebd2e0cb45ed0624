/*
 * Turns the text of a runner script into a list of commands, checking words, counts and number
 * ranges as it goes so that the runner can use the values unchecked. Each line is cut at a
 * comment, split into words and matched by its first word; a faulty line adds an error and is
 * dropped while parsing goes on. The list is therefore a complete script only when `errors` gained
 * nothing.
 */
#include "app/Script.h"

#include <cmath>
#include <sstream>

#include "platform/scene/Reflection.h"

namespace sniper::app {

namespace {

std::vector<std::string> Words(const std::string& line) {
    // Splits on blanks; "double quotes" keep spaces inside one word.
    std::vector<std::string> words;
    std::string cur;
    // `any` records that a word has begun even if it has no characters, so `""` yields an empty
    // word while a run of blanks yields none.
    bool quoted = false, any = false;
    for (char c : line) {
        if (c == '"') {
            // A quote toggles the mode without ending the word: `a"b c"d` is the single word `ab
            // cd`.
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (any) words.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
    }
    if (any) words.push_back(cur);
    return words;
}

// Takes words from `from` up to but not including `to`, with one space between them; wider gaps
// outside quotes shrink to one.
std::string Join(const std::vector<std::string>& w, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to; ++i) s += (i > from ? " " : "") + w[i];
    return s;
}

bool Seconds(const std::string& text, double& out) {
    float f = 0;
    // `out` is written only on success. Both ends of the range are allowed.
    if (!ParseFloat(text, f) || f < 0 || f > kMaxScriptSeconds) return false;
    out = f;
    return true;
}

bool Bounded(const std::string& text, float limit, float& out) {
    float f = 0;
    if (!ParseFloat(text, f) || std::fabs(f) > limit) return false;
    out = f;
    return true;
}

// The cast to int keeps the message at "86400"; std::to_string of a double would add six decimals.
const std::string kSecondsRange = " (SECONDS from 0 to " + std::to_string(static_cast<int>(kMaxScriptSeconds)) + ")";

}  // namespace

std::vector<ScriptCommand> ParseScript(const std::string& text, std::vector<ScriptError>& errors) {
    using K = ScriptCommand::Kind;
    std::vector<ScriptCommand> out;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    bool launched = false;  // a non-pref command was seen
    while (std::getline(in, raw)) {
        // Counted before blank lines are skipped, so errors and commands carry the line number an
        // editor shows.
        ++lineNo;
        if (auto hash = raw.find('#'); hash != std::string::npos) {
            // '#' inside a component path ("HUD#UIManager") is not a comment: only a '#'
            // at the start or after a blank starts one.
            if (hash == 0 || raw[hash - 1] == ' ' || raw[hash - 1] == '\t') raw.erase(hash);
        }
        auto w = Words(raw);
        if (w.empty()) continue;
        ScriptCommand c{};
        c.line = lineNo;
        const std::string& verb = w[0];
        auto fail = [&](const std::string& msg) { errors.push_back({lineNo, msg}); };
        if (verb == "wait") {
            c.kind = K::Wait;
            if (w.size() != 2 || !Seconds(w[1], c.seconds)) { fail("usage: wait SECONDS" + kSecondsRange); continue; }
        } else if (verb == "until") {
            c.kind = K::Until;
            if (w.size() < 2) { fail("usage: until EVENT [FIELD=VALUE ...] [within SECONDS]"); continue; }
            c.event = w[1];
            bool bad = false;
            for (std::size_t i = 2; i < w.size(); ++i) {
                if (w[i] == "within") {
                    // `within` has to be the second-last word. The count is tested first, so w[i +
                    // 1] is read only when it exists.
                    if (i + 2 != w.size() || !Seconds(w[i + 1], c.seconds)) bad = true;
                    break;
                }
                auto eq = w[i].find('=');
                // A value may hold blanks ("name=Menu Scene"): a word without '=' goes on
                // the value before it.
                if (eq == std::string::npos && !c.match.empty()) {
                    // In `until scene name=Menu Scene within 5`, "name=Menu" opens a pair, "Scene"
                    // extends its value to "Menu Scene", and "within" ends the matching with 5
                    // seconds.
                    c.match.back().second += " " + w[i];
                    continue;
                }
                // Reached without '=' only when there is no earlier value to extend. An empty
                // field name is refused too.
                if (eq == std::string::npos || eq == 0) { bad = true; break; }
                // The split is at the first '=', so `a=b=c` is field "a" with value "b=c", and
                // `a=` asks for an empty value.
                c.match.emplace_back(w[i].substr(0, eq), w[i].substr(eq + 1));
            }
            if (bad) { fail("usage: until EVENT [FIELD=VALUE ...] [within SECONDS]" + kSecondsRange); continue; }
        } else if (verb == "tap" || verb == "press" || verb == "release" || verb == "aim") {
            c.kind = verb == "tap" ? K::Tap : verb == "press" ? K::Press : verb == "release" ? K::Release : K::Aim;
            if (w.size() < 2) { fail("usage: " + verb + " PATH"); continue; }
            // Everything after the verb is the path, so its spaces need no quotes.
            c.path = Join(w, 1, w.size());
        } else if (verb == "slider") {
            c.kind = K::Slider;
            float v = 0;
            // The last word is the value and the words between form the path: `slider Options
            // Panel/Volume 0.8` sets "Options Panel/Volume" to 0.8.
            if (w.size() < 3 || !Bounded(w.back(), kMaxSliderValue, v)) {
                fail("usage: slider PATH VALUE (a number from -1e6 to 1e6)");
                continue;
            }
            c.path = Join(w, 1, w.size() - 1);
            c.value = v;
        } else if (verb == "swipe") {
            c.kind = K::Swipe;
            if (w.size() != 4 || !Bounded(w[1], kMaxSwipePixels, c.dx) || !Bounded(w[2], kMaxSwipePixels, c.dy) ||
                !Seconds(w[3], c.seconds)) {
                fail("usage: swipe DX DY SECONDS (DX, DY from -100000 to 100000 pixels)" + kSecondsRange);
                continue;
            }
        } else if (verb == "pref") {
            c.kind = K::Pref;
            if (launched) { fail("pref lines must come before every other command (they apply before launch)"); continue; }
            // Four words are the minimum, so an empty string has to be written as `""`.
            if (w.size() < 4 || (w[2] != "int" && w[2] != "float" && w[2] != "string")) {
                fail("usage: pref KEY int|float|string VALUE");
                continue;
            }
            c.key = w[1];
            c.type = w[2];
            c.text = Join(w, 3, w.size());
            // The value is parsed here once; the run applies what was checked.
            if ((c.type == "int" && !ParseInt(c.text, c.intValue)) ||
                (c.type == "float" && !ParseFloat(c.text, c.floatValue))) {
                fail("\"" + c.text + "\" is not a valid " + c.type +
                     (c.type == "int" ? " (a 32-bit integer)" : " (a finite 32-bit float, not too close to 0)"));
                continue;
            }
        } else if (verb == "auto") {
            c.kind = K::Auto;
            if (w.size() != 2 || (w[1] != "on" && w[1] != "off" && w[1] != "career")) {
                fail("usage: auto on|off|career");
                continue;
            }
            // "career" sets both flags; the runner relies on `on` when it has no career hook.
            c.on = w[1] != "off";
            c.career = w[1] == "career";
        } else if (verb == "ad") {
            c.kind = K::Ad;
            // A wrong word count and an unknown word both end as nullopt and share one message.
            const auto viewer = w.size() == 2 ? ParseAdViewerAction(w[1]) : std::nullopt;
            if (!viewer) { fail("usage: ad watch|close|fail"); continue; }
            c.viewer = *viewer;
        } else if (verb == "lowmemory") {
            c.kind = K::LowMemory;
            if (w.size() != 1) { fail("usage: lowmemory"); continue; }
        } else {
            fail("unknown command \"" + verb + "\"");
            continue;
        }
        // Reached by accepted lines alone, so a faulty command does not also make the pref lines
        // after it fail.
        if (c.kind != K::Pref) launched = true;
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace sniper::app
