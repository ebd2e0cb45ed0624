#pragma once
// Many small read-only files in one (`sniper content bake` packs the shipped content trees
// and navigation tiles): a start that needs tens of them opens one file instead of each.
// A pack holds a tag, then per file its name, size and bytes; a pack cut short or damaged
// holds nothing. What each file stands for is still checked by whoever reads it, exactly as
// for the loose file.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/FileView.h"

namespace sniper {

class FilePack {
public:
    /// Maps `pack` and lists its files; a missing or damaged pack lists none.
    explicit FilePack(const std::filesystem::path& pack);

    /// The bytes of the file named `name`, or nothing.
    std::optional<std::string_view> Find(std::string_view name) const;
    std::size_t size() const { return files_.size(); }

    /// Packs every regular file directly in `dir` (by name order) into `pack`, written
    /// beside it and renamed into place. False when a file cannot be read or the pack
    /// cannot be written.
    static bool Write(const std::filesystem::path& dir, const std::filesystem::path& pack);

private:
    FileView view_;
    std::map<std::string, std::string_view, std::less<>> files_;
};

}  // namespace sniper
