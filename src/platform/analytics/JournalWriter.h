#pragma once
// Appends lines to one file on a thread of its own, so that a slow or failing disk never
// holds up a frame. `Append` only hands the line over (a short lock, no file access): the
// line itself, or what makes it, which then runs on the writer's thread. The writer opens
// the file at its first line (making its directory), writes what has gathered and flushes
// after each batch.
//
// When the file cannot be opened or written, the writer stops writing and drops what
// comes after; `TakeFailure` tells the owner once. At most `maxPending` lines wait for
// the disk; more are dropped and counted. Destroying the writer writes what is still
// waiting and joins its thread.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace sniper {

class JournalWriter {
public:
    static constexpr std::size_t kDefaultMaxPending = 10000;  ///< lines waiting for the disk

    explicit JournalWriter(std::filesystem::path file, std::size_t maxPending = kDefaultMaxPending);
    ~JournalWriter();
    JournalWriter(const JournalWriter&) = delete;
    JournalWriter& operator=(const JournalWriter&) = delete;

    using MakeLine = std::function<std::string()>;  ///< the line without its newline

    /// Any thread. `line` without its newline. Never waits for the disk.
    void Append(std::string line);
    /// Any thread. `make` runs on the writer's thread, in order with the other lines.
    void Append(MakeLine make);
    /// Blocks until every line appended so far is written (or dropped). Tests and shutdown.
    void Flush();
    /// Once, after the writer has given up on its file: what went wrong.
    std::optional<std::string> TakeFailure();
    /// Lines refused since the start (the file failed, or too many were waiting).
    std::size_t droppedCount() const { return dropped_.load(); }

private:
    void Run();
    void WriteBatch(const std::vector<MakeLine>& batch);
    bool Open();
    void Fail(std::string what);

    std::filesystem::path file_;
    std::size_t maxPending_;
    std::mutex mutex_;
    std::condition_variable wake_;     ///< the writer: lines or stop
    std::condition_variable written_;  ///< Flush: a batch is done
    std::vector<MakeLine> pending_;
    bool writing_ = false;             ///< a batch is being written
    bool stopping_ = false;
    std::optional<std::string> failure_;
    bool failureTaken_ = false;
    std::atomic<bool> failed_{false};
    std::atomic<std::size_t> dropped_{0};
    std::FILE* out_ = nullptr;         ///< touched by the writer thread only
    std::thread worker_;               ///< last: started once everything above is set
};

}  // namespace sniper
