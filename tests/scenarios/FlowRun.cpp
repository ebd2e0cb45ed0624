/*
 * Runs the game on a script inside a scratch directory and keeps its output as a list of JSON
 * events for tests to search. Play has to come first: it fills the trace and the error text that
 * the queries and Dump read. The searches share one matching rule, which compares fields as text.
 * Store goes to the saved settings on disk instead of the trace. ContentWith is separate and
 * prepares a content tree with a test's own missions in it.
 */
#include "scenarios/FlowRun.h"

#include <fstream>
#include <sstream>

#include "app/DataDir.h"

namespace sniper::test {

namespace fs = std::filesystem;

FlowRun::FlowRun() {
    // The directory stays the same across calls to Play, so a second run starts from what the
    // first one saved.
    options.dataDir = scratch / "data";
    // Play parses the output line by line as JSON and depends on this format.
    options.format = app::TraceFormat::JsonLines;
}

int FlowRun::Play(const std::string& script) {
    if (!script.empty()) {
        options.script = scratch / "script.txt";
        // The temporary stream closes at the end of this statement, so the script is fully written
        // before the run reads it.
        std::ofstream(options.script) << script;
    } else {
        // Without this, an empty script would run the previous call's file again.
        options.script.clear();
    }
    std::ostringstream out, err;
    const int code = app::Run(options, out, err);
    err_ = err.str();
    // Pointers returned earlier by Events or First become invalid here.
    trace_.clear();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) trace_.push_back(nlohmann::json::parse(line));
    return code;
}

// A missing field gives an empty string, so matching against "" also accepts events without that
// field. Floats use the stream's default six significant digits, so 2.0 becomes "2"; a boolean
// becomes "true" or "false".
std::string FieldText(const nlohmann::json& event, const std::string& field) {
    auto it = event.find(field);
    if (it == event.end()) return "";
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    if (it->is_number_float()) {
        std::ostringstream s;
        s << it->get<double>();
        return s.str();
    }
    return it->dump();
}

namespace {
bool Matches(const nlohmann::json& e, const std::string& kind,
             std::initializer_list<std::pair<std::string, std::string>> match) {
    if (e.value("event", "") != kind) return false;
    for (const auto& [field, value] : match)
        if (FieldText(e, field) != value) return false;
    return true;
}
}  // namespace

std::vector<const nlohmann::json*> FlowRun::Events(
    const std::string& kind, std::initializer_list<std::pair<std::string, std::string>> match) const {
    std::vector<const nlohmann::json*> found;
    for (const auto& e : trace_)
        if (Matches(e, kind, match)) found.push_back(&e);
    return found;
}

const nlohmann::json* FlowRun::First(const std::string& kind,
                                     std::initializer_list<std::pair<std::string, std::string>> match) const {
    for (const auto& e : trace_)
        if (Matches(e, kind, match)) return &e;
    return nullptr;
}

// The search includes the start index itself, so pass the last hit plus one to find the next
// event. A negative start counts as 0: after a miss, a chained search begins again at the top, so
// check each index.
int FlowRun::IndexOf(const std::string& kind, std::initializer_list<std::pair<std::string, std::string>> match,
                     int from) const {
    for (int i = std::max(from, 0); i < static_cast<int>(trace_.size()); ++i)
        if (Matches(trace_[static_cast<std::size_t>(i)], kind, match)) return i;
    return -1;
}

std::vector<std::string> FlowRun::AutoLines() const {
    std::vector<std::string> lines;
    for (const auto* e : Events("log")) {
        const std::string message = FieldText(*e, "message");
        // The prefix "auto: " is 6 characters long, and only messages that begin with it are kept.
        if (message.rfind("auto: ", 0) == 0) lines.push_back(message.substr(6));
    }
    return lines;
}

std::unique_ptr<StoredSettings> FlowRun::Store() const {
    return StoredSettings::OpenFile(app::StoreFile(options.dataDir), [](const std::string&) {});
}

std::string FlowRun::Dump() const {
    std::ostringstream s;
    for (const auto& e : trace_) {
        const std::string kind = e.value("event", "");
        if (kind == "text" || kind == "sound") continue;  // the typed briefings would drown the rest
        s << e.dump() << '\n';
    }
    s << err_;
    return s.str();
}

// Works on a full copy, so the game's own content stays unchanged. Use a directory once only: the
// copy does not overwrite, and a second call would throw on the files already there.
fs::path ContentWith(const ScratchDir& dir, const std::vector<fs::path>& templates) {
    const fs::path content = dir / "content";
    fs::copy(SNIPER_CONTENT_DIR, content, fs::copy_options::recursive);
    fs::create_directories(content / "templates" / "test");
    for (const auto& t : templates) {
        // A test's mission stands in for the game's own mission of the same name.
        for (const auto& entry : fs::recursive_directory_iterator(content / "templates"))
            if (entry.is_regular_file() && entry.path().filename() == t.filename()) fs::remove(entry.path());
        fs::copy_file(t, content / "templates" / "test" / t.filename());
    }
    return content;
}

}  // namespace sniper::test
