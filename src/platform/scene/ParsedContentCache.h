#pragma once
// Content files parsed once per process. Every engine of the process (a run, a test, each
// mission of a campaign played in one program) asks here for the tree of a scene or a
// template file: the file is read each time (content edited between two loads is seen),
// but parsed again only when its bytes differ from those of the tree kept. Given a
// directory (the data directory's "content-cache"), trees are kept there too, so that the
// next run on the same content parses nothing. Trees shipped beside the content (prepared
// by `sniper content bake`) are found by the file's bytes alone, wherever the content is
// installed, so that a brand-new install parses nothing either.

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
    /// Takes trees from `dir` too, the shipped ones (read when a file's bytes are first
    /// met, never written), from its pack where it has one; empty: none.
    static void UseShipped(const std::filesystem::path& dir);
    /// Packs the trees shipped in `dir` into one file there, which `UseShipped` maps
    /// instead of opening the tree files one by one. False when it cannot be written.
    static bool PackShipped(const std::filesystem::path& dir);
    /// Parses `file` and keeps its tree in `dir` in the shipped form. False, with `errors`
    /// filled, when it cannot be read, parsed or written.
    static bool Ship(const std::filesystem::path& file, const std::string& displayName,
                     const std::filesystem::path& dir, std::vector<ContentError>& errors);
    /// Forgets every tree held in memory (tests and benchmarks); the directory is left.
    static void Clear();
    /// Trees kept now.
    static std::size_t Size();
    /// Files parsed from their text so far, not taken from memory or a directory (tests
    /// and benchmarks).
    static std::size_t ParseCount();
};

}  // namespace sniper
