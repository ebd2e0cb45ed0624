#pragma once
// The animator graphs of a content directory (content/controllers/<name>.yaml), each read
// once per run and shared by every animator that names it. Also the check that
// `sniper content check` runs over every graph file.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorGraph.h"
#include "platform/scene/ContentLibrary.h"

namespace sniper {

class ControllerLibrary {
public:
    /// The graph `name` under `contentRoot`, or nullptr when it is missing or has errors;
    /// `errors` (when given) then receives why. A name is a plain file stem: one with a
    /// path separator or a leading dot is refused, so content cannot reach other files.
    static std::shared_ptr<const AnimatorGraph> Find(const std::filesystem::path& contentRoot,
                                                     std::string_view name,
                                                     std::vector<ContentError>* errors = nullptr);
    /// Reads every graph file under `contentRoot`/controllers and reports every error.
    static void CheckAll(const std::filesystem::path& contentRoot, std::vector<ContentError>& errors);
    /// Adds the graph check to `ContentLibrary::CheckAll`, and to `ContentLibrary::Prepare`
    /// the reading of every graph a template's animators name; once per run, whoever asks.
    static void RegisterChecker();
    /// Forgets every graph read so far (tools that reload content).
    static void Clear();

    static bool IsValidName(std::string_view name);
};

}  // namespace sniper
