/*
 * Feeds short scripts to ParseScript and checks what comes back: the returned commands, in script
 * order, and the errors left in the vector the caller passes in. One test reads a script that is
 * right throughout, another takes numbers near the limits of their types, and two give scripts
 * that must be refused and check the line number reported. Each script gets a fresh error vector,
 * so an error count speaks for that script alone.
 */
#include <gtest/gtest.h>

#include "app/Script.h"

namespace sniper::app {
namespace {

TEST(Script, ParsesEveryCommandWithCommentsAndPathsWithSpaces) {
    std::vector<ScriptError> errors;
    auto cmds = ParseScript(R"(# a comment
pref GameStates int 3
pref name string Ann Lee
wait 2.5
until scene name=Menu Scene within 12   # trailing comment
tap Menu Scene/Canvas/Play btn
slider HUD/Sensivityslider 0.4
swipe -120 30 0.5
aim Targets/Guard1#DamageManager
auto on
lowmemory
)",
                            errors);
    // Stops here on a rejected line, because the indices below count on all the commands being
    // there. The message is built only on failure, so front() is not called on an empty vector.
    ASSERT_TRUE(errors.empty()) << errors.front().message;
    // Eleven lines give ten commands: the opening comment line makes none.
    ASSERT_EQ(cmds.size(), 10u);
    EXPECT_EQ(cmds[1].text, "Ann Lee");
    EXPECT_DOUBLE_EQ(cmds[2].seconds, 2.5);
    EXPECT_EQ(cmds[3].event, "scene");
    // The value runs on until the word "within", so "Menu Scene within 12" splits into "Menu
    // Scene" and 12 seconds.
    EXPECT_EQ(cmds[3].match.at(0).second, "Menu Scene") << "a value may hold blanks";
    EXPECT_DOUBLE_EQ(cmds[3].seconds, 12);
    EXPECT_EQ(cmds[4].path, "Menu Scene/Canvas/Play btn");
    EXPECT_EQ(cmds[5].path, "HUD/Sensivityslider");
    EXPECT_FLOAT_EQ(cmds[5].value, 0.4f);
    EXPECT_FLOAT_EQ(cmds[6].dx, -120);
    EXPECT_EQ(cmds[7].path, "Targets/Guard1#DamageManager") << "a '#' inside a path is not a comment";
    EXPECT_TRUE(cmds[8].on);
    EXPECT_EQ(cmds[9].kind, ScriptCommand::Kind::LowMemory);
}

TEST(Script, EveryBadLineIsReportedWithItsLine) {
    struct Case {
        const char* line;
        // A fragment looked for anywhere in the message, so the rest of the wording may change
        // freely.
        const char* says;
    } cases[] = {
        {"wait", "usage: wait"},
        {"wait -1", "usage: wait"},
        {"until", "usage: until"},
        {"until scene name", "usage: until"},
        {"until scene within", "usage: until"},
        {"tap", "usage: tap"},
        {"slider HUD/S x", "usage: slider"},
        {"swipe 1 2", "usage: swipe"},
        {"pref k bool 1", "usage: pref"},
        {"pref k int 1.5", "not a valid int"},
        {"auto maybe", "usage: auto"},
        {"ad", "usage: ad"},
        {"ad skip", "usage: ad"},
        {"ad watch close", "usage: ad"},
        {"lowmemory now", "usage: lowmemory"},
        {"jump 3", "unknown command"},
        // Numbers: finite, in range, and parsed once, by the check that lets them through.
        {"wait inf", "usage: wait"},
        {"wait nan", "usage: wait"},
        {"wait 1e39", "usage: wait"},
        {"wait 86401", "from 0 to 86400"},
        {"until scene within inf", "usage: until"},
        {"swipe 1e39 0 1", "usage: swipe"},
        {"swipe 10 0 nan", "usage: swipe"},
        {"slider HUD/S nan", "usage: slider"},
        {"slider HUD/S -inf", "usage: slider"},
        {"pref sensitiveSlider float 1e39", "not a valid float"},
        {"pref sensitiveSlider float 1e-50", "not a valid float"},
        {"pref sensitiveSlider float nan", "not a valid float"},
        {"pref bc_coins int 2147483648", "not a valid int"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptError> errors;
        // The comment in front puts the bad line second, which shows that lines count from 1 and
        // that comment lines are counted too.
        ParseScript(std::string("# first line\n") + c.line + "\n", errors);
        ASSERT_EQ(errors.size(), 1u) << c.line;
        EXPECT_EQ(errors[0].line, 2) << c.line;
        EXPECT_NE(errors[0].message.find(c.says), std::string::npos) << c.line << ": " << errors[0].message;
    }
}

TEST(Script, APrefKeepsTheValueItsCheckParsedAtTheEdgesOfItsType) {
    std::vector<ScriptError> errors;
    // 3.4e38 lies just under the largest float, about 3.403e38, and -1e-30 is tiny but still a
    // normal float, so both pass where 1e39 and 1e-50 are refused.
    const auto cmds = ParseScript("pref a int -2147483648\npref b float 3.4e38\npref c float -1e-30\n", errors);
    ASSERT_TRUE(errors.empty()) << errors.front().message;
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign is
    // applied only after the literal has got its type.
    EXPECT_EQ(cmds[0].intValue, -2147483647 - 1);
    EXPECT_FLOAT_EQ(cmds[1].floatValue, 3.4e38f);
    EXPECT_FLOAT_EQ(cmds[2].floatValue, -1e-30f);
}

TEST(Script, PrefAfterLaunchIsRefused) {
    std::vector<ScriptError> errors;
    ParseScript("pref a int 1\nwait 1\npref b int 2\n", errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].line, 3);
}

}  // namespace
}  // namespace sniper::app
