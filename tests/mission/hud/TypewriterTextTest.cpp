// The briefing typewriter: what the text shows after each typed step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mission/TypewriterText.h"

namespace sniper {
namespace {

using Steps = std::vector<std::string>;

TEST(TypewriterText, PlainTextAppearsOneCharacterAStep) {
    EXPECT_EQ(TypewriterSteps("Go!"), (Steps{"G", "Go", "Go!"}));
    EXPECT_TRUE(TypewriterSteps("").empty());
}

// An accented letter takes one step and never shows half of its bytes.
TEST(TypewriterText, AnAccentedLetterIsTypedWhole) {
    EXPECT_EQ(TypewriterSteps("caf\u00e9!"), (Steps{"c", "ca", "caf", "caf\u00e9", "caf\u00e9!"}));
    const std::string red = "<color=#ff0000>";
    EXPECT_EQ(TypewriterSteps(red + "\u00e9\u2013</color>"),
              (Steps{red + "\u00e9</color>", red + "\u00e9</color>" + red + "\u2013</color>"}));
}

TEST(TypewriterText, AColouredWordAppearsLetterByLetterEachInItsOwnTag) {
    const Steps steps = TypewriterSteps("Kill <color=#ff0000>him</color> now");
    const std::string red = "<color=#ff0000>";
    const std::string word = red + "h</color>" + red + "i</color>" + red + "m</color>";
    ASSERT_EQ(steps.size(), 5u + 3u + 4u);  // "Kill ", the three letters, " now"
    EXPECT_EQ(steps[4], "Kill ");
    EXPECT_EQ(steps[5], "Kill " + red + "h</color>");
    EXPECT_EQ(steps[7], "Kill " + word);
    EXPECT_EQ(steps[8], "Kill " + word + " ");
    EXPECT_EQ(steps.back(), "Kill " + word + " now");
}

TEST(TypewriterText, AStrayOpeningBracketIsDroppedButStillTakesItsStep) {
    EXPECT_EQ(TypewriterSteps("a<b"), (Steps{"a", "a", "ab"}));
    EXPECT_EQ(TypewriterSteps("x<"), (Steps{"x", "x"}));
}

TEST(TypewriterText, TwoColouredRunsKeepTheirOwnColours) {
    const Steps steps = TypewriterSteps("<color=#00ff00>a</color><color=#0000ff>b</color>");
    EXPECT_EQ(steps, (Steps{"<color=#00ff00>a</color>", "<color=#00ff00>a</color><color=#0000ff>b</color>"}));
}

TEST(TypewriterText, AnUnclosedOrCutShortTagNeverReadsPastTheText) {
    // The run goes on to the end when the closing tag is missing.
    EXPECT_EQ(TypewriterSteps("<color=#ff0000>ab").back(), "<color=#ff0000>a</color><color=#ff0000>b</color>");
    // A tag cut off before its colour ends shows nothing of it.
    EXPECT_TRUE(TypewriterSteps("<color=#ff").empty());
    EXPECT_TRUE(TypewriterSteps("<c").empty());
}

}  // namespace
}  // namespace sniper
