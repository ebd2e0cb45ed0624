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

    int Prefs(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data-dir", dir.string()});
        out.str("");
        err.str("");
        return RunPrefs(args, out, err);
    }

    test::ScratchDir scratch{"sniper-prefs"};
    const fs::path dir = scratch / "data";  // not there until a write makes it
    std::ostringstream out, err;
};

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
    EXPECT_EQ(Prefs({"set", "level", "99999999999", "--type", "int"}), 2);
    EXPECT_NE(Prefs({"frobnicate"}), 0);
}

}  // namespace
}  // namespace sniper::app
