#pragma once
// The persistent key/value store of the game: 32-bit ints, 32-bit floats and strings
// under case-sensitive keys. Nothing deletes a key.
//
// Reads come from an in-memory copy; writes go to that copy at once (a later read in the
// same frame sees them) and reach the file together at `Commit`, which the engine calls
// once at the end of every frame. A write acknowledged by `Commit` survives a crash of
// the process.
//
// A key holds one type, the type of its last write. Reading it as another type gives the
// reader's default, as reading an absent key does.
//
// One store is used from one thread (the main thread); it is not synchronised.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace sniper {

/// What a program needs of the store file.
enum class StoreAccess {
    ReadWrite,  ///< plays and writes: the one writer of its data directory
    ReadOnly,   ///< only looks: writes nothing anywhere, moves nothing, takes no lock
};

class StoredSettings {
public:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };
    /// Called with a human-readable message when the store had to recover (a file moved
    /// aside, a commit that failed). Never called with secrets.
    using ReportFn = std::function<void(const std::string& message)>;
    /// Called after every write with the key and its new value (the trace listens).
    using WriteFn = std::function<void(const std::string& key, const Value& value)>;

    /// Opens (or creates) the store file. A file that cannot be opened or read as a store
    /// is renamed to "<file>.unreadable-<n>" (never overwritten), reported, and a fresh
    /// store is started in its place. The parent directory is created when missing.
    /// When the file cannot be opened at all (no directory, I/O error), the store reports,
    /// keeps working in memory, and every `Commit` tries the file again.
    /// A writer holds the data directory's lock for the store's life (see `Open`).
    static std::unique_ptr<StoredSettings> OpenFile(const std::filesystem::path& file,
                                                    ReportFn report = {});
    /// Opens the store file for a program that cannot do without it; nullptr, with `error`
    /// saying why, when the file cannot be used: another process is writing the data
    /// directory, the file or its directory cannot be written (ReadWrite), the path cannot
    /// be reached (a dangling link, a name too long, a directory that cannot be made), or
    /// (ReadOnly) the file is not a sound store. Nothing is touched when it fails.
    /// ReadWrite creates the file and its directory when missing, keeps an unreadable file
    /// aside as `OpenFile` does, and holds the data directory's lock ("<file>.lock") until
    /// the store goes: a second process is refused, several stores in one process share it.
    /// ReadOnly reads a file that does not exist as an empty store; its commits fail.
    static std::unique_ptr<StoredSettings> Open(const std::filesystem::path& file, StoreAccess access,
                                                ReportFn report, std::string& error);
    /// A store that lives in memory only (tests).
    static std::unique_ptr<StoredSettings> InMemory();

    /// Commits any pending writes (a clean close loses nothing), then closes the file.
    ~StoredSettings();
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key) const;

    /// Makes every write since the last commit durable, in one transaction.
    /// Returns false (and reports) when the file could not be written; the writes stay
    /// pending and are tried again at the next commit.
    bool Commit();
    /// Number of keys written since the last successful commit (several writes to one key
    /// count once: only its last value is written).
    std::size_t PendingWrites() const;

    /// Every key and value, sorted by key.
    std::vector<Entry> List() const;
    /// Where the store lives; empty for an in-memory store.
    const std::filesystem::path& File() const;

    void SetWriteObserver(WriteFn fn);

private:
    struct Impl;
    explicit StoredSettings(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

/// Composed keys: a prefix followed by a decimal index ("gun" + 7 is "gun7").
inline std::string ComposedKey(const std::string& prefix, int index) {
    return prefix + std::to_string(index);
}

}  // namespace sniper
