// The rate prompt: stars, the feedback and store answers, and rating once for all.
#include <gtest/gtest.h>

#include "core/StoredKeys.h"
#include "frontend/RateUs.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace sniper {
namespace {

// Builds the prompt from a small text instead of loading the menu scene, with a bare object for
// each star, button and message.
class RateUsTest : public test::GameFixture {
protected:
    void SetUp() override {
        // References are paths from the root object, so a renamed child must be renamed in the
        // component's fields too. "#Text" picks the component on that object.
        Load(R"(
name: Rate
components:
  - Animator: {}
  - RateUs:
      white_stars: [Rate/S0, Rate/S1, Rate/S2, Rate/S3, Rate/S4]
      yes_btn: Rate/Yes
      no_btn: Rate/No
      later_btn: Rate/Later
      rate_us_btn: Rate/RateBtn
      rate_us_txt: Rate/Txt#Text
      good_rating_text: Rate/Good
      bad_rating_text: Rate/Bad
children: [ { name: S0 }, { name: S1 }, { name: S2 }, { name: S3 }, { name: S4 }, { name: Yes }, { name: No },
            { name: Later }, { name: RateBtn }, { name: Txt, components: [ { Text: {} } ] }, { name: Good }, { name: Bad } ]
)");
    }
    RateUs* Rate() { return Find("Rate")->GetComponent<RateUs>(); }
    bool On(const std::string& n) { return Find("Rate/" + n)->activeSelf(); }
    // Adds each star's active flag as 0 or 1. It tells how many are lit but not which, so the test
    // checks S0 and S1 by name as well.
    int Stars() {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += On("S" + std::to_string(i));
        return n;
    }
};

TEST_F(RateUsTest, TwoStarsAskForFeedbackThenFiveInviteTheStoreRating) {
    Rate()->rate_us_count(2);
    EXPECT_EQ(Stars(), 2);
    EXPECT_TRUE(On("S0") && On("S1"));
    EXPECT_TRUE(On("Yes") && On("No") && On("Bad"));
    EXPECT_FALSE(On("Later") || On("RateBtn") || On("Good"));
    EXPECT_EQ(Find("Rate/Txt")->GetComponent<Text>()->text(), " Please give us feedback to help us improve");
    EXPECT_FALSE(Find("Rate")->GetComponent<Animator>()->IsEnabled());

    // The same prompt is rated again without a reload, so this call has to undo the first: the
    // Yes, No and Bad objects go off, while Later, RateBtn and Good come back on.
    Rate()->rate_us_count(5);
    EXPECT_EQ(Stars(), 5);
    EXPECT_TRUE(On("Later") && On("RateBtn") && On("Good"));
    EXPECT_FALSE(On("Yes") || On("No") || On("Bad"));
    EXPECT_EQ(Find("Rate/Txt")->GetComponent<Text>()->text(), " Awesome! Please rate our game on Play Store");

    Rate()->rate_us_count(6);  // above five: nothing changes
    EXPECT_EQ(Stars(), 5);
}

TEST_F(RateUsTest, RatingStoresItOnceForAllAndOpensTheStorePage) {
    Rate()->Rate();
    EXPECT_EQ(Prefs().GetInt(keys::FirstRate), 2);
    EXPECT_EQ(trace.Count("open"), 1u);
    // Only the query part of the address is compared, which leaves the app's id open.
    EXPECT_NE(trace.Find("open").front()->FieldText("address").find("details?id="), std::string::npos);
}

}  // namespace
}  // namespace sniper
