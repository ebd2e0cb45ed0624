/*
 * Checks the ordered parameter list sent with analytics events: the order of its names,
 * replacement of repeated ones, and the kind and text form of each value.
 */
#include <gtest/gtest.h>

#include "platform/analytics/AnalyticsParams.h"

namespace sniper {
namespace {

TEST(AnalyticsParams, KeepsFirstSetOrderAndReplacesARepeatedNameInPlace) {
    // The second "b" changes 1 to 3 but keeps the first place.
    AnalyticsParams params{{"b", 1}, {"a", 2}, {"b", 3}};
    params.Set("c", "x");
    params.Set("a", 4);

    std::vector<std::string> names;
    for (const auto& [name, value] : params) names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(*params.Get("b")->AsInt(), 3);
    EXPECT_EQ(*params.Get("a")->AsInt(), 4);
    EXPECT_EQ(params.Get("missing"), nullptr);
}

TEST(AnalyticsParams, ValuesKeepTheirKindAndAStringLiteralStaysAString) {
    AnalyticsParams params{{"s", "Google"}, {"i", 7}, {"f", 0.3f}, {"b", true}};
    // A string literal converts to bool more readily than to std::string in C++, so "Google" could
    // easily end up stored as true.
    ASSERT_NE(params.Get("s")->AsString(), nullptr);
    EXPECT_EQ(*params.Get("s")->AsString(), "Google");
    EXPECT_EQ(params.Get("i")->ToText(), "7");
    EXPECT_EQ(params.Get("f")->ToText(), "0.3");
    EXPECT_EQ(params.Get("b")->ToText(), "true");
    EXPECT_EQ(params.ToTrace().ToJson(), R"({"s":"Google","i":7,"f":0.3,"b":true})");
}

}  // namespace
}  // namespace sniper
