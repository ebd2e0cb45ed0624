/*
 * Pins how a promotion answer in JSON becomes records: TypeFromString maps a type's text to its
 * enum value, and UTM_Obj_Class::Parse turns a whole text into a list of Variables. The tests draw
 * a line between two kinds of bad input. A wrong value inside a record costs only that field,
 * while a wrong outer shape or a cut-off text costs the whole answer.
 */
#include <gtest/gtest.h>

#include <string>

#include "crosspromo/UTM_Records.h"

namespace sniper::UTM {
namespace {

TEST(UTM_RecordsTest, TypeStringsMapToTypesAndAnythingElseIsAnIcon) {
    // The match is case-sensitive: "smartbanner" is known, but "smartBanner", spelled like the
    // enumerator, falls back to icon.
    const std::pair<const char*, UTM_Type> cases[] = {
        {"icon", UTM_Type::icon},           {"smartbanner", UTM_Type::smartBanner},
        {"native", UTM_Type::native},       {"interstitial", UTM_Type::interstitial},
        {"native_video", UTM_Type::videoNative}, {"video", UTM_Type::videoFullScreen},
        {"smartBanner", UTM_Type::icon},    {"", UTM_Type::icon}, {"banner_xl", UTM_Type::icon},
    };
    for (const auto& [text, type] : cases) EXPECT_EQ(TypeFromString(text), type) << text;
}

TEST(UTM_RecordsTest, ARecordTakesWhatItKnowsAndZeroForTheRest) {
    const auto doc = UTM_Obj_Class::Parse(R"({"UTM_Data": [
        {"priority": 3, "title": "Sky Patrol", "file": "http://x/a.png", "link": "com.a", "type": "icon",
         "screen": ["MainMenu", 7, "PausePanel"], "duration": 5, "colour": "red", "extra": {"deep": [1]}},
        {"title": 12, "priority": "high", "screen": "MainMenu", "duration": 2.9},
        "not a record", 17,
        {"priority": 99999999999999, "duration": -99999999999999}
    ], "version": 2})");
    ASSERT_TRUE(doc);
    // Five entries give three records, because the string and the number are skipped and leave no
    // blank record. The out-of-range entry, fifth in the text, is therefore UTM_Data[2].
    ASSERT_EQ(doc->UTM_Data.size(), 3u);
    const Variables& a = doc->UTM_Data[0];
    EXPECT_EQ(a.priority, 3);
    EXPECT_EQ(a.title, "Sky Patrol");
    EXPECT_EQ(a.file, "http://x/a.png");
    EXPECT_EQ(a.link, "com.a");
    EXPECT_EQ(a.type, "icon");
    EXPECT_EQ(a.screen, (std::vector<std::string>{"MainMenu", "PausePanel"}));
    EXPECT_EQ(a.duration, 5);
    const Variables& b = doc->UTM_Data[1];
    EXPECT_EQ(b.priority, 0);
    EXPECT_EQ(b.title, "");
    EXPECT_TRUE(b.screen.empty());
    // A fraction is cut, not rounded: 2.9 gives 2.
    EXPECT_EQ(b.duration, 2);
    // Numbers too big for an int stop at its limits and do not wrap round.
    EXPECT_EQ(doc->UTM_Data[2].priority, INT_MAX);
    EXPECT_EQ(doc->UTM_Data[2].duration, INT_MIN);
}

TEST(UTM_RecordsTest, AnswersThatAreNoDocumentAreRefused) {
    // The brackets balance, so it is the depth of 5000 that gets this refused.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const char* bad[] = {"", "{", "[]", "null", "\"UTM_Data\"", R"({"UTM_Data": {"priority": 1}})",
                         R"({"UTM_Data": [{"priority": 1, "title": )", R"({"UTM_Data": 5})"};
    for (const char* text : bad) EXPECT_FALSE(UTM_Obj_Class::Parse(text)) << text;
    EXPECT_FALSE(UTM_Obj_Class::Parse(R"({"UTM_Data": )" + deep + "}"));
    // No creatives at all is a good, empty answer.
    EXPECT_TRUE(UTM_Obj_Class::Parse(R"({"other": 1})"));
    EXPECT_TRUE(UTM_Obj_Class::Parse(R"({"UTM_Data": null})"));
    // Brackets inside strings are text, not nesting.
    EXPECT_TRUE(UTM_Obj_Class::Parse(R"({"UTM_Data": [{"title": ")" + std::string(100, '[') + R"("}]})"));
}

}  // namespace
}  // namespace sniper::UTM
