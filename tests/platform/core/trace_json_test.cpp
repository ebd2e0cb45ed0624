// A JSON-lines trace stays valid JSON whatever bytes a key, a name or a text holds.

#include <gtest/gtest.h>

#include "platform/trace/Trace.h"

namespace sniper {
namespace {

TEST(TraceJson, BytesThatAreNotUtf8AreReplacedAndControlCharactersEscaped) {
    struct Case {
        // Held with an explicit length because one case contains a zero byte, which would end a C
        // string early.
        std::string text;
        const char* json;
    } cases[] = {
        {"plain", R"("plain")"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xAF", "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\xAF\""},
        {"\xFF\xFE", R"("\ufffd\ufffd")"},
        {"cut \xE2\x82", R"("cut \ufffd\ufffd")"},
        {"overlong \xC0\xAF", R"("overlong \ufffd\ufffd")"},
        {"surrogate \xED\xA0\x80", R"("surrogate \ufffd\ufffd\ufffd")"},
        {std::string("nul \0 tab\t \"q\" \\", 16), R"("nul \u0000 tab\t \"q\" \\")"},
    };
    // Each byte that fits no valid sequence gets its own replacement mark, so a character cut
    // after two bytes gives two.
    for (const auto& c : cases) {
        TraceEvent e;
        e.kind = "log";
        // The same text serves as key and value, so both paths through the escaping are checked at
        // once.
        e.fields = {{c.text, c.text}};
        const std::string json = e.ToJson();
        const std::string expected = std::string(",") + c.json + ":" + c.json + "}";
        EXPECT_NE(json.find(expected), std::string::npos) << json;
    }
}

}  // namespace
}  // namespace sniper
