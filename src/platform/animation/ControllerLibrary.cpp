/*
 * Finds animator graphs by name, reading each file on first request and keeping the outcome in a
 * process-wide cache behind a mutex. Start-up registration hooks into the content library twice: a
 * checker that reads every graph file and collects its errors, and a preparer that walks a content
 * tree and fills the cache through Find. The checker bypasses the cache.
 */
#include "platform/animation/ControllerLibrary.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <system_error>

#include "platform/animation/AnimatorGraphReader.h"

namespace sniper {

namespace {

// A failed read is cached too: graph is then null and errors keeps the reasons, so later requests
// repeat the report without reading the file again.
struct CachedGraph {
    std::shared_ptr<const AnimatorGraph> graph;
    std::vector<ContentError> errors;
};

struct Cache {
    std::mutex mutex;
    std::map<std::string, CachedGraph, std::less<>> graphs;  // by "<root>|<name>"
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::string DisplayName(std::string_view name) { return "controllers/" + std::string(name) + ".yaml"; }

CachedGraph ReadGraph(const std::filesystem::path& root, std::string_view name) {
    CachedGraph entry;
    const std::filesystem::path file = root / "controllers" / (std::string(name) + ".yaml");
    std::error_code ec;
    // The error_code overload does not throw; a failed query counts as a missing file.
    if (!std::filesystem::is_regular_file(file, ec)) {
        entry.errors.push_back({DisplayName(name), 0, std::string(name), "no such animator graph file"});
        return entry;
    }
    entry.graph = AnimatorGraphReader::ReadFile(file, DisplayName(name), entry.errors);
    return entry;
}

// Reads the graph of every `Animator: {controller: NAME}` in a content tree, ahead of the
// animators that will ask for it (errors stay with the graph for them to report).
void ReadGraphsNamedIn(const std::filesystem::path& root, const ContentNode& node) {
    // Descends through both maps and lists, so an Animator entry is found at any depth.
    for (const auto& [key, value] : node.entries) {
        if (key == "Animator")
            if (const ContentNode* name = value.Get("controller"); name && name->IsScalar())
                ControllerLibrary::Find(root, name->scalar);
        ReadGraphsNamedIn(root, value);
    }
    for (const ContentNode& item : node.items) ReadGraphsNamedIn(root, item);
}

// Registered at start-up so that every program linking the animation service checks its
// graphs, whether or not it installs the service.
[[maybe_unused]] const bool kCheckerRegistered = (ControllerLibrary::RegisterChecker(), true);

}  // namespace

// "Gun" passes; "../Gun", ".hidden" and the empty name do not. A NUL is refused because system
// calls would end the path there.
bool ControllerLibrary::IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    return name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::shared_ptr<const AnimatorGraph> ControllerLibrary::Find(const std::filesystem::path& contentRoot,
                                                             std::string_view name,
                                                             std::vector<ContentError>* errors) {
    if (!IsValidName(name)) {
        if (errors) errors->push_back({DisplayName(name), 0, std::string(name), "not a controller name"});
        return nullptr;
    }
    Cache& cache = TheCache();
    // Held through the file read, so threads asking for the same graph at once read it only once.
    // The mutex is not recursive: nothing run during the read may call Find.
    std::lock_guard lock(cache.mutex);
    // The root is part of the key, so equal names under two content directories stay separate.
    std::string key = contentRoot.string() + "|" + std::string(name);
    auto it = cache.graphs.find(key);
    if (it == cache.graphs.end()) it = cache.graphs.emplace(key, ReadGraph(contentRoot, name)).first;
    if (errors) errors->insert(errors->end(), it->second.errors.begin(), it->second.errors.end());
    return it->second.graph;
}

void ControllerLibrary::CheckAll(const std::filesystem::path& contentRoot, std::vector<ContentError>& errors) {
    const std::filesystem::path dir = contentRoot / "controllers";
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".yaml") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the order of reported errors stable between
    // runs.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string stem = file.stem().string();
        AnimatorGraphReader::ReadFile(file, DisplayName(stem), errors);
    }
}

void ControllerLibrary::RegisterChecker() {
    static std::once_flag once;
    std::call_once(once, [] {
        ContentLibrary::AddChecker([](ContentLibrary& content, std::vector<ContentError>& errors) {
            CheckAll(content.root(), errors);
        });
        ContentLibrary::AddPreparer([](ContentLibrary& content, const ContentNode& tree) {
            ReadGraphsNamedIn(content.root(), tree);
        });
    });
}

// Drops only the cache's share: whoever still holds a graph from Find keeps it, and the next Find
// reads the file again.
void ControllerLibrary::Clear() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.graphs.clear();
}

}  // namespace sniper
