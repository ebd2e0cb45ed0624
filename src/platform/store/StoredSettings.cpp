/*
 * Keeps all settings in a map and writes the changed ones to SQLite in batches. Set updates the
 * map and marks the key as pending; Commit opens the file if it is not open, writes the pending
 * rows in one go and clears the marks only on success. Connect is the single way to the file, used
 * both at start and by a later Commit: it checks the path, prepares for writing, opens or recovers
 * the file and merges its rows under what memory already holds. A failed commit thus loses nothing
 * and is repeated by the next one.
 */
#include "platform/store/StoredSettings.h"

#include "platform/store/SqliteStore.h"
#include "platform/store/StoreFileAside.h"
#include "platform/store/StoreFileChecks.h"
#include "platform/store/StoreLock.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace sniper {

// Members are destroyed in reverse order, so `db` goes before `lock`: the connection ends while
// this process still holds the store.
struct StoredSettings::Impl {
    std::filesystem::path file;  // empty for an in-memory store
    ReportFn report;
    WriteFn observer;
    std::unordered_map<std::string, Value> values;
    // Keys written since the last successful commit; they point into `values`, whose
    // nodes never move and are never erased.
    std::unordered_set<const std::string*> pending;
    bool readOnly = false;
    std::shared_ptr<store::StoreLock> lock;  // held by a writer from its first open on
    store::SqliteStore db;
    std::vector<store::RowRef> batch;  // reused by every commit
    bool failing = false;              // since the last success; reported once per run
    std::size_t failedCommits = 0;

    void Report(const std::string& message) const {
        if (report) report(message);
    }
    bool Connect(std::string& error);
    bool Reachable(std::string& error) const;
    bool PrepareToWrite(std::string& error);
    bool OpenOrRecover(store::OpenResult& opened, bool& startedFresh, std::string& error);
    void Merge(store::OpenResult& opened, bool startedFresh);
    bool Flush(std::string& error);
    bool Commit();

    // A key of another type makes get_if return null, so no conversion takes place: a stored float
    // 3.0 read as an int gives the default.
    template <class T>
    T Get(const std::string& key, const T& defaultValue) const {
        const auto it = values.find(key);
        if (it == values.end()) return defaultValue;
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : defaultValue;
    }

    void Set(const std::string& key, Value value) {
        // For an existing key this replaces the value, and its type if that differs, but keeps the
        // node. The key's address stays the same, so writing "gun7" three times leaves one pending
        // entry.
        const auto [it, inserted] = values.insert_or_assign(key, std::move(value));
        pending.insert(&it->first);
        // Called last, so an observer that reads the store already sees the new value. Rows loaded
        // from the file do not pass through here.
        if (observer) observer(it->first, it->second);
    }
};

// Opens the file into memory; false (with `error`) when the store has to live in memory
// for now. Keys already in memory were written during this run and win over the file.
bool StoredSettings::Impl::Connect(std::string& error) {
    // The order matters: the path check creates nothing, so a dangling link is refused before any
    // directory or lock file is made. A retry from Commit runs all the steps again.
    if (!Reachable(error)) return false;
    if (!readOnly && !PrepareToWrite(error)) return false;
    store::OpenResult opened;
    bool startedFresh = false;
    if (!OpenOrRecover(opened, startedFresh, error)) return false;
    Merge(opened, startedFresh);
    return true;
}

// A link to nowhere would have SQLite make a file at the link's target, or fail obscurely.
bool StoredSettings::Impl::Reachable(std::string& error) const {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(file, ec);
    // A missing file can be reported as an error code too, but it is no obstacle: a writer creates
    // it and a reader treats it as empty.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        error = "its path cannot be reached: " + ec.message();
        return false;
    }
    // symlink_status looks at the link itself while exists() follows it, so the two together
    // detect a link without a target.
    if (std::filesystem::is_symlink(status) && !std::filesystem::exists(file, ec)) {
        error = "it is a link to " + std::filesystem::read_symlink(file, ec).string() + ", which does not exist";
        return false;
    }
    return true;
}

// The directory, then whether it may be written, then the lock: a refused open leaves no
// lock file in a directory it should not touch.
bool StoredSettings::Impl::PrepareToWrite(std::string& error) {
    std::error_code ec;
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        error = "cannot create the directory " + file.parent_path().string() + ": " + ec.message();
        return false;
    }
    if (const std::string why = store::WhyNotWritable(file); !why.empty()) {
        error = "it cannot be written: " + why + "; nothing was changed";
        return false;
    }
    // A lock from an earlier attempt is kept, so a reconnect after a failure does not give another
    // process the chance to step in.
    if (!lock) lock = store::StoreLock::Acquire(file, error);
    return lock != nullptr;
}

bool StoredSettings::Impl::OpenOrRecover(store::OpenResult& opened, bool& startedFresh,
                                         std::string& error) {
    std::filesystem::path log = file;
    log += "-wal";
    // `opened` still has its default status Ok and no rows, so the store starts empty and `db`
    // stays closed. A log without a main file does not count as empty and goes on to Open.
    if (readOnly && !std::filesystem::exists(file) && !std::filesystem::exists(log)) return true;  // nothing stored yet
    opened = db.Open(file, readOnly);
    // Only a file that is itself bad is moved. ReadOnly and Failed say nothing against its
    // contents, so the file stays where it is and the error is passed on.
    if (opened.status == store::FileStatus::Unreadable && !readOnly) {
        std::string moveError;
        const std::filesystem::path aside = store::MoveStoreFileAside(file, moveError);
        if (aside.empty()) {
            error = "the file cannot be read as a store (" + opened.message +
                    ") and cannot be moved aside (" + moveError + ")";
            return false;
        }
        // Reported before the second open, so the user learns the new name even if starting the
        // fresh store then fails.
        Report("store " + file.string() + " cannot be read as a store (" + opened.message +
               "); kept it as " + aside.string() + " and started a fresh store");
        startedFresh = true;
        opened = db.Open(file);
    }
    if (opened.status == store::FileStatus::Ok) return true;
    error = opened.message;
    // Still possible here for a read-only open, which moves nothing, or when the fresh file fails
    // in turn.
    if (opened.status == store::FileStatus::Unreadable)
        error += "; the next run of the game keeps it aside and starts a fresh store";
    return false;
}

void StoredSettings::Impl::Merge(store::OpenResult& opened, bool startedFresh) {
    // try_emplace leaves an existing key alone: if memory has "gun7" = 5 from this run and the
    // file has 3, 5 stays. Rows added here are not marked as pending, since the file has them
    // already.
    for (auto& row : opened.rows) values.try_emplace(std::move(row.key), std::move(row.value));
    // A fresh file has none of what this run holds in memory: write it all.
    if (startedFresh)
        for (const auto& [key, value] : values) pending.insert(&key);
    // A skipped key is not added to `values`, so unless this run wrote it, reading it gives the
    // caller's default.
    if (opened.skippedKeys.empty()) return;
    std::string keys;
    for (const auto& key : opened.skippedKeys) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    Report("store " + file.string() + ": ignored " + std::to_string(opened.skippedKeys.size()) +
           " key(s) whose stored value does not fit its type: " + keys);
}

// Builds the batch from pointers into `values`, which stay valid because nothing changes the map
// during the write. `pending` is left as it is; Commit clears it once the result is known.
bool StoredSettings::Impl::Flush(std::string& error) {
    batch.clear();
    for (const std::string* key : pending) batch.push_back({key, &values.at(*key)});
    const store::FileStatus status = db.Write(batch, error);
    // A file that went bad under us is reopened, and so recovered, at the next commit.
    if (status == store::FileStatus::Unreadable) db.Close();
    return status == store::FileStatus::Ok;
}

bool StoredSettings::Impl::Commit() {
    // With nothing to write the file is not touched, so a store that failed to open is tried again
    // only once there is a pending write.
    if (pending.empty()) return true;
    // An in-memory store has nowhere to write; clearing the marks makes PendingWrites behave as
    // after a real commit.
    if (file.empty()) {
        pending.clear();
        return true;
    }
    if (readOnly) {
        Report("store " + file.string() + " was opened read-only: " + std::to_string(pending.size()) +
               " write(s) not saved");
        return false;
    }
    std::string error;
    // Connect has to come before Flush, since its merge can add keys to `pending` that must go
    // into the same batch.
    if ((db.IsOpen() || Connect(error)) && Flush(error)) {
        if (failing)
            Report("store " + file.string() + ": writing works again after " +
                   std::to_string(failedCommits) + " failed commit(s)");
        failing = false;
        failedCommits = 0;
        pending.clear();
        return true;
    }
    // Only the first failure of a run is reported, as commits can come every frame. Three failures
    // in a row give one message, and the next success reports "after 3 failed commit(s)".
    if (!failing)
        Report("store " + file.string() + ": commit failed (" + error +
               "); the writes are kept and tried again at every commit");
    failing = true;
    ++failedCommits;
    return false;
}

std::unique_ptr<StoredSettings> StoredSettings::OpenFile(const std::filesystem::path& file,
                                                         ReportFn report) {
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    impl->report = std::move(report);
    std::string error;
    if (!impl->Connect(error)) {
        impl->Report("store " + file.string() + " cannot be opened (" + error +
                     "); settings are kept in memory and the file is tried again at every commit");
        // Opening has already been reported, so a first commit that fails as well stays silent,
        // while a later success is still announced.
        impl->failing = true;
    }
    return std::unique_ptr<StoredSettings>(new StoredSettings(std::move(impl)));
}

// Unlike OpenFile, a failed Connect is final here: the half-built Impl is dropped, along with a
// lock it may have taken, and the reason goes to `error` instead of `report`.
std::unique_ptr<StoredSettings> StoredSettings::Open(const std::filesystem::path& file, StoreAccess access,
                                                     ReportFn report, std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    impl->report = std::move(report);
    impl->readOnly = access == StoreAccess::ReadOnly;
    std::string why;
    if (!impl->Connect(why)) {
        error = "store " + file.string() + " cannot be used: " + why;
        return nullptr;
    }
    return std::unique_ptr<StoredSettings>(new StoredSettings(std::move(impl)));
}

// The default Impl has an empty path, which is what Commit recognises as living in memory.
std::unique_ptr<StoredSettings> StoredSettings::InMemory() {
    return std::unique_ptr<StoredSettings>(new StoredSettings(std::make_unique<Impl>()));
}

StoredSettings::StoredSettings(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

StoredSettings::~StoredSettings() {
    // A read-only store is left out because its Commit could only report the unsaved writes. For a
    // writer the result is dropped: this is the last attempt.
    if (!impl_->readOnly) impl_->Commit();
}

int StoredSettings::GetInt(const std::string& key, int defaultValue) const {
    return impl_->Get(key, defaultValue);
}

float StoredSettings::GetFloat(const std::string& key, float defaultValue) const {
    return impl_->Get(key, defaultValue);
}

std::string StoredSettings::GetString(const std::string& key, const std::string& defaultValue) const {
    return impl_->Get(key, defaultValue);
}

void StoredSettings::SetInt(const std::string& key, int value) { impl_->Set(key, value); }

void StoredSettings::SetFloat(const std::string& key, float value) { impl_->Set(key, value); }

void StoredSettings::SetString(const std::string& key, const std::string& value) {
    impl_->Set(key, value);
}

// True for a value of any type, so a typed getter can still return its default for a key that
// exists.
bool StoredSettings::HasKey(const std::string& key) const { return impl_->values.contains(key); }

bool StoredSettings::Commit() { return impl_->Commit(); }

std::size_t StoredSettings::PendingWrites() const { return impl_->pending.size(); }

std::vector<StoredSettings::Entry> StoredSettings::List() const {
    std::vector<Entry> entries;
    entries.reserve(impl_->values.size());
    for (const auto& [key, value] : impl_->values) entries.push_back({key, value});
    // The map has no order of its own. Keys compare as text, so "gun10" comes before "gun2".
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return entries;
}

// Refers to the store's own path, so the reference must not outlive the store.
const std::filesystem::path& StoredSettings::File() const { return impl_->file; }

// Replaces the previous observer; an empty function turns the calls off.
void StoredSettings::SetWriteObserver(WriteFn fn) { impl_->observer = std::move(fn); }

}  // namespace sniper
