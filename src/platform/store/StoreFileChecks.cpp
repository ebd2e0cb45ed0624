/*
 * Inspects a store's files with plain reads and system calls, and answers in text: an empty string
 * means no objection, anything else is the reason to show. LogMismatch compares the log's header
 * with itself (magic, version, checksum) and then with the page size in the main file.
 * WhyNotWritable goes from the file system to the directory to the single files and stops at the
 * first obstacle. Neither function changes a file.
 */
#include "platform/store/StoreFileChecks.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace sniper::store {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kLogMagic = 0x377f0682;  // the low bit picks the checksum's byte order
constexpr std::uint32_t kLogVersion = 3007000;
constexpr std::size_t kLogHeaderSize = 32;
constexpr std::size_t kDatabaseHeaderSize = 100;

fs::path WithSuffix(const fs::path& p, const char* suffix) {
    fs::path result = p;
    result += suffix;
    return result;
}

// Size of a regular file; -1 when absent, 0 when not a regular file.
long long SizeOf(const fs::path& p) {
    std::error_code ec;
    const auto status = fs::status(p, ec);
    if (ec || !fs::exists(status)) return -1;
    if (!fs::is_regular_file(status)) return 0;
    const auto size = fs::file_size(p, ec);
    return ec ? 0 : static_cast<long long>(size);
}

// False when the file is missing or shorter than N bytes; the bytes it did get are then of no use
// to the caller.
template <std::size_t N>
bool ReadStart(const fs::path& p, std::array<unsigned char, N>& bytes) {
    std::ifstream in(p, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), N);
    return in.gcount() == static_cast<std::streamsize>(N);
}

std::uint32_t BigEndian32(const unsigned char* b) {
    return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
}

std::uint32_t LittleEndian32(const unsigned char* b) {
    return std::uint32_t{b[3]} << 24 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[1]} << 8 | b[0];
}

// The log header's own checksum over its first 24 bytes, as SQLite computes it.
bool HeaderChecksumMatches(const std::array<unsigned char, kLogHeaderSize>& h, bool bigEndian) {
    // Two running sums that feed each other and wrap at 32 bits, taking eight bytes a round. The
    // magic's low bit sets the byte order of the summed words only; the stored sums at 24 and 28
    // are big-endian either way.
    std::uint32_t s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < 24; i += 8) {
        const auto word = [&](std::size_t at) { return bigEndian ? BigEndian32(&h[at]) : LittleEndian32(&h[at]); };
        s1 += word(i) + s2;
        s2 += word(i + 4) + s1;
    }
    return s1 == BigEndian32(&h[24]) && s2 == BigEndian32(&h[28]);
}

// A power of two has a single bit set, so `size & (size - 1)` is 0: 4096 passes, 5000 does not.
bool ValidPageSize(std::uint32_t size) {
    return size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
}

// Page size in the main file's header; 0 when it has none.
std::uint32_t DatabasePageSize(const fs::path& file) {
    std::array<unsigned char, kDatabaseHeaderSize> header{};
    if (!ReadStart(file, header)) return 0;
    // The field has 16 bits, too few for 65536, which is therefore stored as 1. Bytes 10 00 (hex)
    // give 4096; bytes 00 01 give 65536.
    const std::uint32_t raw = std::uint32_t{header[16]} << 8 | header[17];
    return raw == 1 ? 65536 : raw;
}

bool ModeForbidsWriting(const fs::path& p, bool directory) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return false;  // absent: whether it can be made is the directory's matter
    // Mode 0444 is refused here even for root. Mode 0644 on another user's file passes this test
    // and is left to access() below. A directory also needs the execute bit, without which no
    // entry can be made in it.
    if ((st.st_mode & 0222) == 0) return true;
    return ::access(p.c_str(), directory ? W_OK | X_OK : W_OK) != 0;
}

}  // namespace

std::string LogMismatch(const fs::path& file) {
    const fs::path log = WithSuffix(file, "-wal");
    const long long logSize = SizeOf(log);
    // Covers an absent log (-1) as well as an empty one or something that is not a regular file
    // (0).
    if (logSize <= 0) return "";
    const long long mainSize = SizeOf(file);
    if (mainSize <= 0)
        return "its write-ahead log " + log.filename().string() + " holds " + std::to_string(logSize) +
               " bytes but the main file is " + (mainSize < 0 ? "missing" : "empty");
    std::array<unsigned char, kLogHeaderSize> h{};
    // A log shorter than its header yields magic 0, which fails the comparison below and is
    // reported as damaged.
    const std::uint32_t magic = ReadStart(log, h) ? BigEndian32(&h[0]) : 0;
    if ((magic & ~1u) != kLogMagic || BigEndian32(&h[4]) != kLogVersion ||
        !HeaderChecksumMatches(h, (magic & 1) != 0))
        return "its write-ahead log " + log.filename().string() + " has a damaged header";
    const std::uint32_t logPage = BigEndian32(&h[8]);
    // A main file too short for a header has page size 0, which no valid log page size equals, so
    // it is reported here too.
    if (!ValidPageSize(logPage) || logPage != DatabasePageSize(file))
        return "its write-ahead log " + log.filename().string() + " belongs to another database (page size " +
               std::to_string(logPage) + ")";
    return "";
}

std::string WhyNotWritable(const fs::path& file) {
    // A bare file name has an empty parent path, which the system calls would reject; it means the
    // current directory.
    const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    struct statvfs fsInfo {};
    if (::statvfs(dir.c_str(), &fsInfo) == 0 && (fsInfo.f_flag & ST_RDONLY) != 0)
        return "it is on a read-only file system";
    if (ModeForbidsWriting(dir, true)) return "its directory " + dir.string() + " cannot be written";
    // The empty suffix stands for the main file. A log or index that does not exist yet raises no
    // objection.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path p = WithSuffix(file, suffix);
        if (ModeForbidsWriting(p, false)) return p.filename().string() + " is read-only";
    }
    return "";
}

}  // namespace sniper::store
