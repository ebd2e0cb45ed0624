#pragma once
// A whole file's bytes, read-only, for the caches that read large kept files (content
// trees of several hundred kilobytes at every start). A large file is mapped from the
// system's file cache instead of being copied into fresh memory, which would cost a page
// fault per 4 KB touched on top of the copy; a small one is simply read.
#include <filesystem>
#include <string>
#include <string_view>

namespace sniper {

class FileView {
public:
    FileView() = default;
    explicit FileView(const std::filesystem::path& file);
    ~FileView();
    FileView(const FileView&) = delete;
    FileView& operator=(const FileView&) = delete;

    /// Whether the file could be opened and read (an empty file reads as empty bytes).
    bool ok() const { return ok_; }
    std::string_view bytes() const { return mapped_ ? std::string_view(static_cast<const char*>(mapped_), size_) : read_; }

private:
    bool ok_ = false;
    void* mapped_ = nullptr;
    std::size_t size_ = 0;
    std::string read_;
};

}  // namespace sniper
