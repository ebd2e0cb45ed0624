#pragma once
// Reads YAML text straight into a content tree, from the parser's events: no
// intermediate document is built, so a file costs one pass of the parser and the tree's
// own allocations. The first document of the text is read; anchors and aliases copy the
// anchored node (with its lines); a key that is not a scalar reads as "". Parse errors
// throw the parser's exceptions (YAML::Exception, with the mark).

#include <string>

#include "platform/scene/ContentNode.h"

namespace sniper {

class ContentYamlReader {
public:
    /// The tree of `text`'s first document (a null node for an empty text, line 0).
    static ContentNode Read(const std::string& text);
};

}  // namespace sniper
