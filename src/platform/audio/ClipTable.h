#pragma once
// The clip table of a content directory, read from its clips.yaml:
//
//     clips:
//       shot: { length: 0.9, tone: 180 }     # seconds; tone in Hz is optional
//
// Tables are immutable once read. A content directory's table is read once per run and
// shared by every engine using that directory. `sniper content check` validates the file.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClipRef.h"
#include "platform/scene/ContentLibrary.h"

namespace sniper {

class ClipTable {
public:
    /// The file name of the table inside a content directory.
    static constexpr const char* kFileName = "clips.yaml";

    /// Reads a table from a parsed file; every fault goes to `errors` (file `displayName`)
    /// and the valid entries are kept.
    static std::shared_ptr<const ClipTable> FromNode(const ContentNode& root, const std::string& displayName,
                                                     std::vector<ContentError>& errors);
    /// Reads `<contentRoot>/clips.yaml`; a directory without one has an empty table.
    static std::shared_ptr<const ClipTable> Read(const std::filesystem::path& contentRoot,
                                                 std::vector<ContentError>& errors);
    /// The table of a content directory, read on first use and kept for the run.
    static std::shared_ptr<const ClipTable> ForContent(const std::filesystem::path& contentRoot);
    /// The table of the current engine's content directory (empty without one).
    static std::shared_ptr<const ClipTable> Current();

    /// The clip called `name`, or an empty handle.
    AudioClipRef Find(std::string_view name) const;
    std::vector<std::string> Names() const;
    std::size_t size() const { return clips_.size(); }

private:
    bool ReadEntry(const std::string& name, const ContentNode& node, const std::string& file,
                   std::vector<ContentError>& errors);

    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace sniper
