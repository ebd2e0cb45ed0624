/*
 * Checks how texts and images take their values from YAML and from setters, and what they report.
 * Texts are judged by the events in the fixture's trace, images by reading the fill back. Each
 * test loads its own content, as the last one needs content that fails.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFixture.h"

namespace sniper::test {
namespace {

const char* kPanel = R"Y(
name: Complete
children:
  - name: Total
    components:
      - Text: { text: "0", fontSize: 32, alignment: middleCenter, color: "#ff0000" }
  - name: Bar
    components:
      - Image: { sprite: parcentage_bar, fillMethod: horizontal, fillAmount: 1.5 }
)Y";

using TextImageTest = UiFixture;

TEST_F(TextImageTest, SettingATextReportsOnceForEachNewValueButNotTheLoadedOne) {
    ASSERT_NE(Load(kPanel), nullptr);
    auto* total = Find("Complete/Total")->GetComponent<Text>();
    EXPECT_EQ(total->text(), "0");
    // Equal to the loaded text, so it adds no event; the repeated "250" adds none either, which
    // leaves two.
    total->SetText("0");
    total->SetText("250");
    total->SetText("250");
    total->SetText("500");
    auto events = trace.Find("text", {{"path", "Complete/Total"}});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]->FieldText("value"), "250");
    EXPECT_EQ(events[1]->FieldText("value"), "500");
    EXPECT_EQ(total->alignment, TextAlignment::MiddleCenter);
    EXPECT_FLOAT_EQ(total->color.x, 1.0f);
}

TEST_F(TextImageTest, FillAmountIsClampedWhetherLoadedOrSet) {
    ASSERT_NE(Load(kPanel), nullptr);
    auto* bar = Find("Complete/Bar")->GetComponent<Image>();
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);  // loaded as 1.5
    EXPECT_EQ(bar->sprite.name(), "parcentage_bar");
    // Covers both bounds, a value between them and one beyond each end.
    const std::pair<float, float> cases[] = {{-0.5f, 0.0f}, {0.0f, 0.0f}, {0.35f, 0.35f}, {1.0f, 1.0f}, {7.0f, 1.0f}};
    for (auto [in, out] : cases) {
        bar->SetFillAmount(in);
        EXPECT_FLOAT_EQ(bar->fillAmount(), out) << "set " << in;
    }
}

TEST_F(TextImageTest, ASpriteThatIsNotANameStopsTheLoad) {
    std::vector<ContentError> errors;
    // Goes to the content loader directly because the fixture's Load turns any content error into
    // a test failure, and here the error is the expected result.
    engine.content().LoadObjectFromText("name: X\ncomponents:\n  - Image: { sprite: [a, b] }\n", nullptr, &errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("sprite"), std::string::npos);
}

}  // namespace
}  // namespace sniper::test
