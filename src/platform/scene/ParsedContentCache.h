#pragma once
// Content files parsed once per process. Every engine of the process (a run, a test, each
// mission of a campaign played in one program) asks here for the tree of a scene or a
// template file: the file is read each time (content edited between two loads is seen),
// but parsed again only when its bytes differ from those of the tree kept. Given a
// directory (the data directory's "content-cache"), trees are kept there too, so that the
// next run on the same content parses nothing.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ContentNode.h"

namespace sniper {

struct ContentError;

class ParsedContentCache {
public:
    /// The tree of `file`, parsed now or earlier in the process; nullptr with `errors`
    /// filled (under `displayName`) when it cannot be read or parsed. Failures are not kept.
    static std::shared_ptr<const ContentNode> Get(const std::filesystem::path& file, const std::string& displayName,
                                                  std::vector<ContentError>& errors);
    /// Keeps trees in `dir` as well from now on (created when needed); empty: memory only.
    static void UseDirectory(const std::filesystem::path& dir);
    /// Forgets every tree held in memory (tests and benchmarks); the directory is left.
    static void Clear();
    /// Trees kept now.
    static std::size_t Size();
};

}  // namespace sniper
