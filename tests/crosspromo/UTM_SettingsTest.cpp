/*
 * Checks how UTM_Settings::Load merges a settings file with environment variables, and what counts
 * as a token. The tests that load write the file into a scratch directory and pass their own
 * lookup function, so the machine's real environment plays no part. Bad lines do not stop a load:
 * they are added to the problems list, and the settings come back with the refused values left
 * empty.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "crosspromo/UTM_Settings.h"
#include "support/ScratchDir.h"

namespace sniper::UTM {
namespace {

// After the bar come 40 letters and digits, in four runs of ten. The test on secrets searches for
// the first run, "abcdefghij", so the two must change together.
constexpr const char* kToken = "Bearer 42|abcdefghijABCDEFGHIJ0123456789abcdefghij";

TEST(UTM_SettingsTest, TheFileIsReadAndTheEnvironmentWins) {
    test::ScratchDir dir;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it.
    std::ofstream(dir / UTM_Settings::kFileName) << "# promotion\nserver = http://127.0.0.1:8080/\npackage = com.example.a\n"
                                                 << "token.Dunmarra = " << kToken << "\ndebug_log = off\n";
    std::map<std::string, std::string> env = {{"SNIPER_XPROMO_DEBUG_LOG", "on"}, {"SNIPER_XPROMO_PACKAGE", "com.example.b"}};
    std::vector<std::string> problems;
    const auto s = UTM_Settings::Load(dir.Path(), problems, [&](const char* name) {
        auto it = env.find(name);
        // Null stands for an unset variable. The pointer otherwise returned belongs to env, which
        // outlives the call to Load.
        return it == env.end() ? nullptr : it->second.c_str();
    });
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // The slash that ends the server setting is not doubled in the joined address.
    EXPECT_EQ(s.EndpointAddress(), "http://127.0.0.1:8080/api/getAds");
    EXPECT_EQ(s.package, "com.example.b");
    EXPECT_EQ(s.TokenOf(User_Account::Dunmarra), kToken);
    EXPECT_EQ(s.TokenOf(User_Account::Orvell), "");
    EXPECT_EQ(s.TokenOf(static_cast<User_Account>(7)), "");
    EXPECT_EQ(s.debugLog, true);
}

TEST(UTM_SettingsTest, BadSettingsAreReportedWithoutTheirSecret) {
    test::ScratchDir dir;
    const std::string secretish = "Bearer 42|tooShort";
    std::ofstream(dir / UTM_Settings::kFileName) << "server = ftp://x\ntoken.Orvell = " << secretish
                                                 << "\ntoken.Nobody = " << kToken << "\nwhat\ncolour = red\n";
    std::vector<std::string> problems;
    const auto s = UTM_Settings::Load(dir.Path(), problems, [](const char*) { return static_cast<const char*>(nullptr); });
    // One problem for each line: the ftp scheme, the short token, the unknown account, the line
    // without "=" and the unknown key.
    EXPECT_EQ(problems.size(), 5u);
    for (const auto& p : problems) {
        EXPECT_EQ(p.find("tooShort"), std::string::npos) << p;
        // The token given to the unknown account is well formed, yet it must not be quoted either.
        EXPECT_EQ(p.find("abcdefghij"), std::string::npos) << p;
    }
    EXPECT_TRUE(s.server.empty());
    EXPECT_TRUE(s.TokenOf(User_Account::Orvell).empty());
}

TEST(UTM_SettingsTest, TokensHaveOneForm) {
    EXPECT_TRUE(UTM_Settings::WellFormedToken(kToken));
    // Each entry breaks one part of the form: no "Bearer ", no number, a letter for the number, 39
    // characters, a line break, a hyphen. The line break case still has 40 characters after the
    // bar, so a length check alone would pass it.
    const char* bad[] = {"42|abcdefghijABCDEFGHIJ0123456789abcdefghij", "Bearer |abcdefghijABCDEFGHIJ0123456789abcdefghij",
                         "Bearer x|abcdefghijABCDEFGHIJ0123456789abcdefghij", "Bearer 42|abcdefghijABCDEFGHIJ0123456789abcdefghi",
                         "Bearer 42|abcdefghijABCDEFGHIJ0123456789abcdefgh\r\n", "Bearer 42|abcdefghijABCDEFGHIJ0123456789abcdefgh-j"};
    for (const char* t : bad) EXPECT_FALSE(UTM_Settings::WellFormedToken(t)) << t;
}

}  // namespace
}  // namespace sniper::UTM
