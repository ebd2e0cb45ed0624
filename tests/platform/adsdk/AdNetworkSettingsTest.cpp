/*
 * Checks how a string of comma-separated key=value pairs becomes ad network settings. Pairs that
 * are given override the defaults, while a bad pair yields no settings and an error text naming
 * the key.
 */
#include "platform/adsdk/AdNetworkSettings.h"

#include <gtest/gtest.h>

namespace sniper {
namespace {

TEST(AdNetworkSettings, ReadsPairsOverTheDefaults) {
    std::string error;
    const auto s = AdNetworkSettings::Parse("fill=0.8,load=1.5,viewer=close", &error);
    ASSERT_TRUE(s) << error;
    EXPECT_DOUBLE_EQ(s->fill, 0.8);
    EXPECT_DOUBLE_EQ(s->load, 1.5);
    // fail is not in the string, so this is its default.
    EXPECT_DOUBLE_EQ(s->fail, 0.0);
    EXPECT_EQ(s->viewer, AdViewerAction::Close);
    EXPECT_TRUE(AdNetworkSettings::Parse("", &error));
}

TEST(AdNetworkSettings, RefusesBadPairsNamingTheKey) {
    const struct {
        const char* text;
        const char* mentions;
    } cases[] = {
        {"fill=1.5", "fill"},        {"fill=-0.1", "fill"},      {"load=nan", "load"},
        {"load=inf", "load"},        {"load=1e9", "load"},       {"fail=0.5x", "fail"},
        {"play=", "play"},           {"viewer=skip", "viewer"},  {"colour=red", "colour"},
        {"fill", "fill"},            {"fill=0.5,,load=1", "''"},
    };
    // A doubled comma leaves a pair with no key, which the message shows as two quotes. "0.5x" is
    // refused for the text after its number.
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AdNetworkSettings::Parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << ": " << error;
    }
}

}  // namespace
}  // namespace sniper
