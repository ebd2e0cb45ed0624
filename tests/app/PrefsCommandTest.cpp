/*
 * Runs the prefs command in process, with the arguments a user would type, and checks its exit
 * code and its two output streams. Each call goes through the fixture's Prefs, which points the
 * command at a scratch data directory, so the values written by one call are read back from the
 * store by the next. The tests cover how a value's type is guessed or asked for, and that a
 * refused value leaves the stored one as it was.
 */
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "app/PrefsCommand.h"
#include "support/ScratchDir.h"

namespace sniper::app {
namespace {

namespace fs = std::filesystem;

class PrefsCommandTest : public ::testing::Test {
protected:

    // Both streams are emptied before the call, so a test can compare the whole output with what
    // this one command printed.
    int Prefs(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", dir.string()});
        out.str("");
        err.str("");
        return RunPrefs(args, out, err);
    }

    // Has to stay above dir, because members are initialised in the order they are declared and
    // dir is built from it.
    test::ScratchDir scratch{"sniper-prefs"};
    const fs::path dir = scratch / "data";  // not there until a write makes it
    std::ostringstream out, err;
};

// Without --type, 250 is taken as an int, 1.0 as a float, printed back as 1, and Ann Lee as a
// string; 42 is a string because that was asked for.
TEST_F(PrefsCommandTest, SetThenGetAndListKeepTheTypeGuessedOrAsked) {
    ASSERT_EQ(Prefs({"set", "bc_coins", "250"}), 0) << err.str();
    ASSERT_EQ(Prefs({"set", "sound", "1.0"}), 0);
    ASSERT_EQ(Prefs({"set", "name", "Ann Lee"}), 0);
    ASSERT_EQ(Prefs({"set", "code", "42", "--type", "string"}), 0);
    ASSERT_EQ(Prefs({"get", "bc_coins"}), 0);
    EXPECT_EQ(out.str(), "250\n");
    ASSERT_EQ(Prefs({"list"}), 0);
    EXPECT_EQ(out.str(), "bc_coins\tint\t250\ncode\tstring\t42\nname\tstring\tAnn Lee\nsound\tfloat\t1\n");
    ASSERT_EQ(Prefs({"list", "--json"}), 0);
    EXPECT_NE(out.str().find(R"("code": {"type": "string", "value": "42"})"), std::string::npos) << out.str();
}

TEST_F(PrefsCommandTest, MissingKeysAndBadValuesFailWithTheirCodes) {
    EXPECT_EQ(Prefs({"get", "nothing"}), 1);
    EXPECT_NE(err.str().find("no such key"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir)) << "reading creates no store";
    EXPECT_EQ(Prefs({"set", "level", "x", "--type", "int"}), 2);
    // The number is made of digits alone but is far above 2147483647, the largest 32-bit integer.
    EXPECT_EQ(Prefs({"set", "level", "99999999999", "--type", "int"}), 2);
    EXPECT_NE(Prefs({"frobnicate"}), 0);
}

// The game reads a key as the kind it was stored as; a value of another kind would read as
// 0 at the next launch and be overwritten.
TEST_F(PrefsCommandTest, AValueThatDoesNotFitTheKeysStoredKindIsRefused) {
    ASSERT_EQ(Prefs({"set", "bc_coins", "2147483600"}), 0) << err.str();
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"set", "bc_coins", "2147483648"}, "not a 32-bit integer"},
        {{"set", "bc_coins", "1.5"}, "not a 32-bit integer"},
        {{"set", "bc_coins", "lots"}, "not a 32-bit integer"},
        {{"set", "bc_coins", "3", "--type", "float"}, "holds a 32-bit integer"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Prefs(c.args), 2) << c.args[2];
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
    // After four refusals the first value must still be there, to the last digit.
    ASSERT_EQ(Prefs({"get", "bc_coins"}), 0);
    EXPECT_EQ(out.str(), "2147483600\n");
    ASSERT_EQ(Prefs({"set", "bc_coins", "-2147483648"}), 0) << "the whole int range fits";
    ASSERT_EQ(Prefs({"set", "sound", "0.5"}), 0);
    // With no stored kind a plain 1 would be guessed as an int; here the 0.5 before it has made
    // the key a float, so it is taken as one.
    EXPECT_EQ(Prefs({"set", "sound", "1"}), 0) << "an integer is a float too";
    ASSERT_EQ(Prefs({"get", "sound"}), 0);
    EXPECT_EQ(out.str(), "1\n");
}

}  // namespace
}  // namespace sniper::app
