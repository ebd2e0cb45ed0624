#include "platform/scene/ParsedContentCache.h"

#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "platform/scene/ContentLibrary.h"

namespace sniper {

namespace {

struct Entry {
    std::string text;  // the bytes the tree was parsed from
    std::shared_ptr<const ContentNode> tree;
};

struct Cache {
    std::mutex mutex;
    std::map<std::string, Entry> files;  // by the file's path as given
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

bool ReadAll(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = std::move(s).str();
    return true;
}

}  // namespace

std::shared_ptr<const ContentNode> ParsedContentCache::Get(const std::filesystem::path& file,
                                                          const std::string& displayName,
                                                          std::vector<ContentError>& errors) {
    std::string text;
    if (!ReadAll(file, text)) {
        errors.push_back({displayName, 0, "", "cannot read the file"});
        return nullptr;
    }
    Cache& cache = TheCache();
    const std::string key = file.lexically_normal().string();
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.files.find(key); it != cache.files.end() && it->second.text == text)
            return it->second.tree;
    }
    std::shared_ptr<const ContentNode> tree = ContentLibrary::ParseText(text, displayName, errors);
    if (!tree) return nullptr;
    std::lock_guard lock(cache.mutex);
    cache.files[key] = Entry{std::move(text), tree};
    return tree;
}

void ParsedContentCache::Clear() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.files.clear();
}

std::size_t ParsedContentCache::Size() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.files.size();
}

}  // namespace sniper
