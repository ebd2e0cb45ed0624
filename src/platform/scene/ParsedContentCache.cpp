#include "platform/scene/ParsedContentCache.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <system_error>

#include <unistd.h>

#include "platform/scene/CacheFiles.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/FilePack.h"
#include "platform/scene/FileView.h"

namespace sniper {

namespace {

struct Entry {
    std::string text;  // the bytes the tree was parsed from
    std::shared_ptr<const ContentNode> tree;
};

struct Cache {
    std::mutex mutex;
    std::map<std::string, Entry> files;  // by the file's path as given
    std::filesystem::path dir;           // where trees are kept between runs, if anywhere
    std::filesystem::path shipped;       // the trees shipped beside the content, if any
    std::shared_ptr<const FilePack> shippedPack;  // the same packed in one file, if they are
    std::size_t parses = 0;
};

// --- trees kept in a directory ---------------------------------------------------------
// A kept file holds a format tag, the path of the file it stands for, the text the tree
// was parsed from (length and bytes each), then the tree: per node its kind, line,
// scalar, items and entries. A file cut short, damaged or parsed from other bytes reads
// as none.

constexpr char kFormat[8] = {'t', 'r', 'e', 'e', '0', '0', '0', '2'};

void PutU32(std::string& out, std::uint32_t v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }
void PutText(std::string& out, const std::string& text) {
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    out += text;
}
void PutNode(std::string& out, const ContentNode& n) {
    out.push_back(static_cast<char>(n.kind));
    PutU32(out, static_cast<std::uint32_t>(n.line));
    PutText(out, n.scalar);
    PutU32(out, static_cast<std::uint32_t>(n.items.size()));
    for (const ContentNode& item : n.items) PutNode(out, item);
    PutU32(out, static_cast<std::uint32_t>(n.entries.size()));
    for (const auto& [key, value] : n.entries) {
        PutText(out, key);
        PutNode(out, value);
    }
}

struct Reader {
    std::string_view bytes;
    std::size_t at = 0;
    bool ok = true;
    std::uint32_t U32() {
        std::uint32_t v = 0;
        if (bytes.size() - at < sizeof v) return ok = false, 0;
        std::memcpy(&v, bytes.data() + at, sizeof v);
        at += sizeof v;
        return v;
    }
    /// The next text, in place.
    bool View(std::string_view& out) {
        const std::uint32_t size = U32();
        if (!ok || bytes.size() - at < size) return ok = false;
        out = bytes.substr(at, size);
        at += size;
        return true;
    }
    bool Text(std::string& out) {
        std::string_view view;
        if (!View(view)) return false;
        out.assign(view);
        return true;
    }
    // Every node takes at least 17 bytes, so a count the rest cannot hold is damage.
    bool Fits(std::uint32_t count) { return ok = ok && count <= (bytes.size() - at) / 17; }
    bool Node(ContentNode& n, int depth) {
        if (depth > 10000 || at >= bytes.size()) return ok = false;
        const auto kind = static_cast<unsigned char>(bytes[at++]);
        if (kind > static_cast<unsigned char>(ContentNode::Kind::Map)) return ok = false;
        n.kind = static_cast<ContentNode::Kind>(kind);
        n.line = static_cast<int>(U32());
        if (!Text(n.scalar)) return false;
        const std::uint32_t items = U32();
        if (!Fits(items)) return false;
        n.items.resize(items);
        for (ContentNode& item : n.items)
            if (!Node(item, depth + 1)) return false;
        const std::uint32_t entries = U32();
        if (!Fits(entries)) return false;
        n.entries.resize(entries);
        for (auto& [key, value] : n.entries)
            if (!Text(key) || !Node(value, depth + 1)) return false;
        return ok;
    }
};

std::filesystem::path KeptFile(const std::filesystem::path& dir, const std::string& key) {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.tree", static_cast<unsigned long long>(cachefiles::Hash(key)));
    return dir / name;
}

/// Reads a kept file's header: the path and the text it stands for (views into `bytes`).
bool ReadKeptHeader(Reader& r, std::string_view& key, std::string_view& text) {
    if (r.bytes.size() < sizeof kFormat || std::memcmp(r.bytes.data(), kFormat, sizeof kFormat)) return false;
    r.at = sizeof kFormat;
    return r.View(key) && r.View(text);
}

std::shared_ptr<ContentNode> ReadKeptTree(Reader& r) {
    auto tree = std::make_shared<ContentNode>();
    if (!r.Node(*tree, 0) || r.at != r.bytes.size()) return nullptr;
    return tree;
}

/// The kept file's path, text and tree; false when it is not a sound kept file.
bool ReadKeptFile(const std::filesystem::path& file, std::string& key, std::string& text,
                  std::shared_ptr<ContentNode>& tree) {
    const FileView view(file);
    Reader r{view.bytes()};
    std::string_view keptKey, keptText;
    if (!view.ok() || !ReadKeptHeader(r, keptKey, keptText)) return false;
    tree = ReadKeptTree(r);
    if (!tree) return false;
    key.assign(keptKey);
    text.assign(keptText);
    return true;
}

/// The tree of a kept file that stands for `text` (and, unless `key` is null, for the
/// path `key`), or nullptr. What the file stands for is compared in place, before any of
/// its tree is read.
std::shared_ptr<const ContentNode> ReadKeptFrom(std::string_view bytes, const std::string* key,
                                                const std::string& text) {
    Reader r{bytes};
    std::string_view keptKey, keptText;
    if (!ReadKeptHeader(r, keptKey, keptText) || keptText != text || (key && keptKey != *key)) return nullptr;
    return ReadKeptTree(r);
}

std::shared_ptr<const ContentNode> ReadKeptFor(const std::filesystem::path& file, const std::string* key,
                                               const std::string& text) {
    const FileView view(file);
    return view.ok() ? ReadKeptFrom(view.bytes(), key, text) : nullptr;
}

std::shared_ptr<const ContentNode> ReadKept(const std::filesystem::path& file, const std::string& key,
                                            const std::string& text) {
    return ReadKeptFor(file, &key, text);
}

// A shipped tree is named after the bytes it was parsed from (its file may be installed
// anywhere) and taken only when they match.
std::filesystem::path ShippedFile(const std::filesystem::path& dir, const std::string& text) {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.tree", static_cast<unsigned long long>(cachefiles::Hash(text)));
    return dir / name;
}

// The shipped trees packed in one file (`PackShipped`), read where the pack has the file.
constexpr const char* kShippedPack = "trees.pack";

std::shared_ptr<const ContentNode> ReadShipped(const std::filesystem::path& dir, const FilePack* pack,
                                               const std::string& text) {
    if (dir.empty()) return nullptr;
    const std::filesystem::path file = ShippedFile(dir, text);
    if (pack)
        if (std::optional<std::string_view> bytes = pack->Find(file.filename().string()))
            return ReadKeptFrom(*bytes, nullptr, text);
    return ReadKeptFor(file, nullptr, text);
}

// Written beside and renamed into place, so that a reader never sees half a file.
bool WriteKept(const std::filesystem::path& file, const std::string& key, const std::string& text,
               const ContentNode& tree) {
    std::string bytes(kFormat, sizeof kFormat);
    PutText(bytes, key);
    PutText(bytes, text);
    PutNode(bytes, tree);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path part = file;
    part += "." + std::to_string(::getpid()) + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            out.close();
            std::filesystem::remove(part, ec);
            return false;
        }
    }
    std::filesystem::rename(part, file, ec);
    if (ec) std::filesystem::remove(part, ec);
    return !ec;
}

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace


std::shared_ptr<const ContentNode> ParsedContentCache::Get(const std::filesystem::path& file,
                                                          const std::string& displayName,
                                                          std::vector<ContentError>& errors) {
    std::string text;
    if (!cachefiles::ReadWhole(file, text)) {
        errors.push_back({displayName, 0, "", "cannot read the file"});
        return nullptr;
    }
    Cache& cache = TheCache();
    const std::string key = file.lexically_normal().string();
    std::filesystem::path dir, shipped;
    std::shared_ptr<const FilePack> pack;
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.files.find(key); it != cache.files.end() && it->second.text == text)
            return it->second.tree;
        dir = cache.dir;
        shipped = cache.shipped;
        pack = cache.shippedPack;
    }
    std::shared_ptr<const ContentNode> tree = dir.empty() ? nullptr : ReadKept(KeptFile(dir, key), key, text);
    if (!tree) tree = ReadShipped(shipped, pack.get(), text);
    if (!tree) {
        tree = ContentLibrary::ParseText(text, displayName, errors);
        {
            std::lock_guard lock(cache.mutex);
            ++cache.parses;
        }
        if (!tree) return nullptr;
        if (!dir.empty()) WriteKept(KeptFile(dir, key), key, text, *tree);
    }
    std::lock_guard lock(cache.mutex);
    cache.files[key] = Entry{std::move(text), tree};
    return tree;
}

// The trees the directory keeps are all read now, when the run starts, so that no scene
// load or frame later reads one: each is still taken only while its file's bytes match.
void ParsedContentCache::UseDirectory(const std::filesystem::path& dir) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    if (cache.dir == dir) return;
    cache.dir = dir;
    std::error_code ec;
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) return;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".tree") continue;
        std::string key, text;
        std::shared_ptr<ContentNode> tree;
        if (ReadKeptFile(entry.path(), key, text, tree) && !cache.files.count(key))
            cache.files[key] = Entry{std::move(text), std::move(tree)};
    }
}

void ParsedContentCache::UseShipped(const std::filesystem::path& dir) {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    if (cache.shipped == dir) return;
    cache.shipped = dir;
    cache.shippedPack.reset();
    if (!dir.empty()) cache.shippedPack = std::make_shared<const FilePack>(dir / kShippedPack);
}

bool ParsedContentCache::PackShipped(const std::filesystem::path& dir) {
    return FilePack::Write(dir, dir / kShippedPack);
}

bool ParsedContentCache::Ship(const std::filesystem::path& file, const std::string& displayName,
                              const std::filesystem::path& dir, std::vector<ContentError>& errors) {
    std::string text;
    if (!cachefiles::ReadWhole(file, text)) {
        errors.push_back({displayName, 0, "", "cannot read the file"});
        return false;
    }
    auto tree = ContentLibrary::ParseText(text, displayName, errors);
    if (!tree) return false;
    if (!WriteKept(ShippedFile(dir, text), displayName, text, *tree)) {
        errors.push_back({displayName, 0, "", "cannot write its tree to " + dir.string()});
        return false;
    }
    return true;
}

void ParsedContentCache::Clear() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    cache.files.clear();
}

std::size_t ParsedContentCache::ParseCount() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.parses;
}

std::size_t ParsedContentCache::Size() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    return cache.files.size();
}

}  // namespace sniper
