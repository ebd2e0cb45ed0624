#pragma once
// A parsed content file as a plain tree (scalars, sequences, maps), each node with the
// line it came from. The YAML parser fills it; field readers read it.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sniper {

struct ContentNode {
    enum class Kind : std::uint8_t { Null, Scalar, Sequence, Map };
    Kind kind = Kind::Null;
    std::string scalar;                                      ///< Scalar text, unquoted
    std::vector<ContentNode> items;                          ///< Sequence items
    std::vector<std::pair<std::string, ContentNode>> entries;  ///< Map entries, in file order
    int line = 0;                                            ///< 1-based line in its file

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsSequence() const { return kind == Kind::Sequence; }
    bool IsMap() const { return kind == Kind::Map; }
    /// The value under `key` in a map, or nullptr.
    const ContentNode* Get(std::string_view key) const {
        for (const auto& [k, v] : entries)
            if (k == key) return &v;
        return nullptr;
    }
};

}  // namespace sniper
