/*
 * Appends lines to a file from a thread of its own. Append queues a function that makes the line;
 * Run takes the whole queue at once and WriteBatch makes and writes the lines with the mutex
 * released, so callers do not wait for the disk. After the first failure new lines are only
 * counted as dropped, and TakeFailure hands out the reason once.
 */
#include "platform/analytics/JournalWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace sniper {

JournalWriter::JournalWriter(std::filesystem::path file, std::size_t maxPending)
    : file_(std::move(file)), maxPending_(maxPending), worker_([this] { Run(); }) {}

JournalWriter::~JournalWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
    if (out_) std::fclose(out_);
}

void JournalWriter::Append(std::string line) {
    Append([line = std::move(line)] { return line; });
}

// The function runs later on the worker, so it must own whatever it uses.
void JournalWriter::Append(MakeLine make) {
    if (failed_.load()) {
        dropped_.fetch_add(1);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // A full queue refuses the new line and keeps the older ones.
        if (pending_.size() >= maxPending_) {
            dropped_.fetch_add(1);
            return;
        }
        pending_.push_back(std::move(make));
    }
    wake_.notify_one();
}

void JournalWriter::Flush() {
    std::unique_lock lock(mutex_);
    // The queue is already empty while a batch is being written, hence the second condition.
    written_.wait(lock, [this] { return pending_.empty() && !writing_; });
}

std::optional<std::string> JournalWriter::TakeFailure() {
    if (!failed_.load()) return std::nullopt;
    std::lock_guard lock(mutex_);
    if (failureTaken_) return std::nullopt;
    failureTaken_ = true;
    return failure_;
}

void JournalWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
        if (pending_.empty()) return;  // stopping, and everything is written
        std::vector<MakeLine> batch;
        batch.swap(pending_);
        writing_ = true;
        // Besides letting Append in, this is needed because Fail, reached from WriteBatch, locks
        // the same mutex.
        lock.unlock();
        WriteBatch(batch);
        lock.lock();
        writing_ = false;
        written_.notify_all();
    }
}

void JournalWriter::WriteBatch(const std::vector<MakeLine>& batch) {
    if (failed_.load() || !Open()) {
        dropped_.fetch_add(batch.size());
        return;
    }
    for (const MakeLine& make : batch) {
        const std::string line = make();
        std::fwrite(line.data(), 1, line.size(), out_);
        std::fputc('\n', out_);
    }
    // One check covers the batch, since ferror stays set after an earlier failed write.
    if (std::fflush(out_) != 0 || std::ferror(out_)) Fail("could not write " + file_.string() + ": " + std::strerror(errno));
}

bool JournalWriter::Open() {
    if (out_) return true;
    // Straight away where the folder is there already (the second journal of a run, every
    // later run); the folder made first only when it is missing.
    out_ = std::fopen(file_.c_str(), "a");
    if (!out_ && errno == ENOENT && file_.has_parent_path()) {
        std::error_code ec;
        // The error code is ignored because the second fopen shows whether the folder is there.
        std::filesystem::create_directories(file_.parent_path(), ec);
        out_ = std::fopen(file_.c_str(), "a");
    }
    if (out_) return true;
    Fail("could not open " + file_.string() + ": " + std::strerror(errno));
    return false;
}

void JournalWriter::Fail(std::string what) {
    std::lock_guard lock(mutex_);
    if (!failure_) failure_ = std::move(what);
    failed_.store(true);
}

}  // namespace sniper
