// The content tree read from the parser's events is the tree the YAML document model gives:
// the same kinds, texts, order and lines, for the forms content is written in and for
// every file of the game's content.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <yaml-cpp/yaml.h>

#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentYamlReader.h"

namespace sniper::test {
namespace {

namespace fs = std::filesystem;

// The tree through YAML's document model, as content was read before.
ContentNode FromDocument(const YAML::Node& y) {
    ContentNode n;
    // The parser's marks count lines from zero and content lines from one, so a node on the first
    // line of a text gets 1.
    n.line = y.Mark().line + 1;
    switch (y.Type()) {
        case YAML::NodeType::Scalar:
            n.kind = ContentNode::Kind::Scalar;
            n.scalar = y.Scalar();
            break;
        case YAML::NodeType::Sequence:
            n.kind = ContentNode::Kind::Sequence;
            for (const auto& item : y) n.items.push_back(FromDocument(item));
            break;
        case YAML::NodeType::Map:
            n.kind = ContentNode::Kind::Map;
            // Pairs are appended without looking for an earlier equal key, so document order and
            // repeated keys such as "dup: 1, dup: 2" both survive. A key that is itself a list has
            // no scalar text and comes out as an empty string.
            for (const auto& kv : y) n.entries.emplace_back(kv.first.Scalar(), FromDocument(kv.second));
            break;
        // A key with nothing after it, as in "c:", ends here just like "~" and "null".
        default:
            n.kind = ContentNode::Kind::Null;
    }
    return n;
}

// Flattens a tree to indented text so that one string comparison covers kinds, lines, texts, keys
// and order, and a failure prints both trees. A value sits two levels deeper than its map because
// its key takes the level between.
std::string Describe(const ContentNode& n, int depth = 0) {
    std::ostringstream s;
    const std::string pad(static_cast<std::size_t>(depth) * 2, ' ');
    s << pad << static_cast<int>(n.kind) << " @" << n.line;
    if (n.IsScalar()) s << " \"" << n.scalar << '"';
    s << '\n';
    for (const auto& item : n.items) s << Describe(item, depth + 1);
    for (const auto& [key, value] : n.entries) s << pad << "  " << key << ":\n" << Describe(value, depth + 2);
    return s.str();
}

void ExpectSameTree(const std::string& text, const std::string& what) {
    EXPECT_EQ(Describe(ContentYamlReader::Read(text)), Describe(FromDocument(YAML::Load(text)))) << what;
}

TEST(ContentYamlReaderTest, ReadsEveryFormAsTheDocumentModelDoes) {
    const char* const cases[] = {
        "",
        "# only a comment\n",
        "scene: S\nobjects:\n  - name: A\n    position: [0, 1.5, -2]\n",
        "- Holder: { count: 3, text: \"Eliminate the target\", empty: }\n- Probe: {}\n",
        "a: ~\nb: null\nc:\nd: 'quoted ~'\ne: \"\"\n",
        "base: &pose { position: [1, 2, 3] }\ncopy: *pose\nlist: [&x 1, *x, *x]\n",
        "? [complex, key]\n: value\nplain: 1\n",
        "text: |\n  two\n  lines\nfolded: >\n  one\n  line\n",
        "first: 1\n---\nsecond: 2\n",
        "nested: [[1, 2], {a: [b, {c: d}]}]\n",
        "tagged: !custom value\nseq: !!seq [1]\n",
        "dup: 1\ndup: 2\n",
    };
    for (const char* text : cases) ExpectSameTree(text, text);
}

TEST(ContentYamlReaderTest, ReadsEveryContentFileAsTheDocumentModelDoes) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(SNIPER_CONTENT_DIR)) {
        if (entry.path().extension() != ".yaml") continue;
        // Binary mode hands the bytes over untranslated, so line ends reach both readers as they
        // are stored.
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        ExpectSameTree(text.str(), entry.path().string());
        ++files;
    }
    // Without this floor, a content folder holding no YAML files would pass with nothing compared.
    EXPECT_GT(files, 10);
}

TEST(ContentYamlReaderTest, AParseErrorIsReportedAtItsLine) {
    std::vector<ContentError> errors;
    EXPECT_FALSE(ContentLibrary::ParseText("a: 1\nb: [unclosed\nc: 2\n", "bad.yaml", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "bad.yaml");
    EXPECT_GE(errors[0].line, 2);
}

}  // namespace
}  // namespace sniper::test
