/*
 * Turns a content directory's clip file into an immutable table of clips and hands the same table
 * to later callers. Read locates and parses the file, FromNode walks its "clips" map and ReadEntry
 * checks one entry; faults collect in an error list on the way, while good entries stay.
 * ForContent and Current go through a cache keyed by directory, which keeps the error texts beside
 * the table so that an engine that did not trigger the read still gets them. Static initialization
 * also adds a checker to ContentLibrary that calls Read directly, past the cache.
 */
#include "platform/audio/ClipTable.h"

#include "platform/engine/Engine.h"

namespace sniper {

namespace {

void AddError(std::vector<ContentError>& errors, const std::string& file, int line, std::string name,
              std::string message) {
    errors.push_back(ContentError{file, line, std::move(name), std::move(message)});
}

bool ReadNumber(const ContentNode& n, float& out) { return n.IsScalar() && ParseFloat(n.scalar, out); }

// Every content check also checks the clip table of the directory.
const bool kCheckerAdded = [] {
    // Runs during static initialization; the bool exists only to make that happen. The table from
    // Read is dropped here, as a check needs just the errors.
    ContentLibrary::AddChecker([](ContentLibrary& library, std::vector<ContentError>& errors) {
        ClipTable::Read(library.root(), errors);
    });
    return true;
}();

}  // namespace

bool ClipTable::ReadEntry(const std::string& name, const ContentNode& node, const std::string& file,
                          std::vector<ContentError>& errors) {
    if (!node.IsMap()) {
        AddError(errors, file, node.line, name, "expected { length: seconds, tone: Hz }");
        return false;
    }
    AudioClip clip{name};
    bool ok = true, hasLength = false;
    // The loop goes on after a fault, so one pass reports every bad key of the entry.
    for (const auto& [key, value] : node.entries) {
        if (key == "length") {
            // Set before the value is checked, so a malformed length is not reported as missing
            // too.
            hasLength = true;
            // Written as a negated comparison so that NaN, which is not greater than 0, is
            // rejected as well.
            if (!ReadNumber(value, clip.length) || !(clip.length > 0.0f)) {
                AddError(errors, file, value.line, name, "length must be a positive number of seconds");
                ok = false;
            }
        } else if (key == "tone") {
            if (!ReadNumber(value, clip.tone) || clip.tone < 0.0f) {
                AddError(errors, file, value.line, name, "tone must be a frequency in Hz (0 or more)");
                ok = false;
            }
        } else {
            AddError(errors, file, value.line, name, "unknown key \"" + key + "\" (length, tone)");
            ok = false;
        }
    }
    if (!hasLength) {
        AddError(errors, file, node.line, name, "missing length");
        ok = false;
    }
    // One fault keeps the whole entry out: { length: 0.9, tone: -5 } reports the tone and stores
    // no clip.
    if (ok) clips_[name] = std::make_shared<const AudioClip>(std::move(clip));
    return ok;
}

std::shared_ptr<const ClipTable> ClipTable::FromNode(const ContentNode& root, const std::string& displayName,
                                                     std::vector<ContentError>& errors) {
    auto table = std::make_shared<ClipTable>();
    const ContentNode* clips = root.IsMap() ? root.Get("clips") : nullptr;
    if (!clips || !clips->IsMap()) {
        AddError(errors, displayName, root.line, "clips", "expected a map \"clips\" of clip names");
        return table;
    }
    for (const auto& [name, node] : clips->entries) {
        // Looks at stored clips only: the first valid entry wins, and a name whose earlier entry
        // was rejected can still be filled by a later one.
        if (table->clips_.count(name) || name.empty()) {
            AddError(errors, displayName, node.line, name, name.empty() ? "empty clip name" : "clip listed twice");
            continue;
        }
        table->ReadEntry(name, node, displayName, errors);
    }
    return table;
}

std::shared_ptr<const ClipTable> ClipTable::Read(const std::filesystem::path& contentRoot,
                                                 std::vector<ContentError>& errors) {
    std::filesystem::path file = contentRoot / kFileName;
    std::error_code ec;
    // With an empty root the path would be the bare file name, looked up in the working directory,
    // so it counts as having no table. The error_code overload makes a failed file query read as
    // "no file" instead of throwing.
    if (contentRoot.empty() || !std::filesystem::is_regular_file(file, ec)) return std::make_shared<ClipTable>();
    auto root = ContentLibrary::ParseFile(file, kFileName, errors);
    // Failure still yields a table, not null: TableFor takes a null slot to mean "not read yet".
    if (!root) return std::make_shared<ClipTable>();
    return FromNode(*root, kFileName, errors);
}

namespace {
struct CachedTable {
    std::shared_ptr<const ClipTable> table;
    std::vector<std::string> errors;
};

// Content does not change during a run: each content directory's table is read once.
const CachedTable& TableFor(const std::filesystem::path& contentRoot) {
    static std::map<std::filesystem::path, CachedTable> cache;
    // Normalizing lets "a/./b" and "a/b" share a slot without touching the disk. References into a
    // std::map survive later inserts, so the returned slot stays valid.
    auto& slot = cache[contentRoot.lexically_normal()];
    if (!slot.table) {
        std::vector<ContentError> errors;
        slot.table = ClipTable::Read(contentRoot, errors);
        for (const auto& e : errors) slot.errors.push_back(e.ToString());
    }
    return slot;
}
}  // namespace

std::shared_ptr<const ClipTable> ClipTable::ForContent(const std::filesystem::path& contentRoot) {
    return TableFor(contentRoot).table;
}

// A table with errors keeps its valid entries; its errors reach the engine, which ends
// the run on them.
std::shared_ptr<const ClipTable> ClipTable::Current() {
    Engine* engine = Engine::Current();
    const CachedTable& cached = TableFor(engine ? engine->content().root() : std::filesystem::path());
    // Repeated on each call, because the cached read may have happened under another engine;
    // ReportContentError drops the ones this engine already has.
    if (engine)
        for (const auto& e : cached.errors) engine->ReportContentError(e);
    return cached.table;
}

AudioClipRef ClipTable::Find(std::string_view name) const {
    // The map's std::less<> comparator allows a search by string_view without building a string.
    auto it = clips_.find(name);
    return it == clips_.end() ? AudioClipRef() : AudioClipRef(it->second);
}

std::vector<std::string> ClipTable::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : clips_) names.push_back(entry.first);
    return names;
}

}  // namespace sniper
