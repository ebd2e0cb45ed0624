// The shop: tabs and pages, coin videos, the two promotion slots and the animator pulse.
#include <gtest/gtest.h>

#include "ads/_ads_manager.h"
#include "arsenal/Shop_Work.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/os/OperatingSystem.h"
#include "support/GameFixture.h"

namespace sniper {
namespace {

// The shop is loaded inactive so that SetUp opens it only once the whole tree, ads manager
// included, exists. Pages and highlights start off and the tabs on, so a selection has to change
// the state of all three groups. The paths must match the names of the children below.
constexpr const char* kShop = R"(
name: Root
children:
  - name: Ads
    components: [ { _ads_manager: {} } ]
  - name: Shop
    active: false
    components:
      - Animator: {}
      - Shop_Work:
          main_category_image: [Shop/Tab0, Shop/Tab1, Shop/Tab2]
          Cat_highlighted_images: [Shop/Lit0, Shop/Lit1, Shop/Lit2]
          Panels_To_Open: [Shop/Page0, Shop/Page1, Shop/Page2]
          CrossPromoSprites: [promo_a, promo_b, promo_c]
          CrossPromoLinks: ["https://example.com/a", "https://example.com/b", "https://example.com/c"]
          Crosspromo1: Shop/Slot1#Image
          Crosspromo2: Shop/Slot2#Image
    children:
      - { name: Tab0 }
      - { name: Tab1 }
      - { name: Tab2 }
      - { name: Lit0, active: false }
      - { name: Lit1, active: false }
      - { name: Lit2, active: false }
      - { name: Page0, active: false }
      - { name: Page1, active: false }
      - { name: Page2, active: false }
      - { name: Slot1, components: [ { Image: {} } ] }
      - { name: Slot2, components: [ { Image: {} } ] }
)";

class ShopWorkTest : public test::GameFixture {
protected:
    void SetUp() override {
        OperatingSystem::Get()->SetInternetReachability(NetworkReachability::ViaLocalArea);  // videos need a network
        Load(kShop);
        Find("Root/Shop")->SetActive(true);
        Frames(1);
    }
    Shop_Work* Shop() { return Find("Root/Shop")->GetComponent<Shop_Work>(); }
    bool Shown(const std::string& n) { return Find("Root/Shop/" + n)->activeSelf(); }
    Animator* Anim() { return Find("Root/Shop")->GetComponent<Animator>(); }
};

// The second press repeats every check of the first, which rules out a toggle: a tab that flipped
// its state would close its page on the second pass.
TEST_F(ShopWorkTest, ATabPressedTwiceStaysSelectedWithItsPageOpen) {
    for (int press = 0; press < 2; ++press) {
        Shop()->Main_category(1);
        EXPECT_FALSE(Shown("Tab1"));
        EXPECT_TRUE(Shown("Lit1"));
        EXPECT_TRUE(Shown("Page1"));
        for (const char* other : {"0", "2"}) {
            EXPECT_TRUE(Shown(std::string("Tab") + other));
            EXPECT_FALSE(Shown(std::string("Lit") + other));
            EXPECT_FALSE(Shown(std::string("Page") + other));
        }
        EXPECT_EQ(Anim()->GetInteger("Shop_anim"), 1);
    }
}

// The bc videos ask for 9 and 10, the kc videos for 7 and 8. The calls with 2 and -1 come last and
// add nothing, so the list holds exactly four codes in press order.
TEST_F(ShopWorkTest, CoinVideosAskForTheirCodesAndOtherValuesForNothing) {
    Shop()->bcVideo(0);
    Shop()->bcVideo(1);
    Shop()->kcVideo(0);
    Shop()->kcVideo(1);
    Shop()->bcVideo(2);
    Shop()->kcVideo(-1);
    std::vector<std::string> codes;
    for (const TraceEvent* e : trace.Find("ad", {{"action", "request"}})) codes.push_back(e->FieldText("code"));
    EXPECT_EQ(codes, (std::vector<std::string>{"9", "10", "7", "8"}));
    EXPECT_EQ(_ads_manager::Instance()->rewardCounter, 8);  // the last request is the pending one

    // Without a network the press is reported, but no video is waited for.
    OperatingSystem::Get()->SetInternetReachability(NetworkReachability::NotReachable);
    Shop()->bcVideo(0);
    // The count takes ad events of any action with code 9: one from the first press and one from
    // this press. The pending code stays 8, so an offline press must not replace it with 9.
    EXPECT_EQ(trace.Count("ad", {{"code", "9"}}), 2u);
    EXPECT_EQ(_ads_manager::Instance()->rewardCounter, 8);
}

// Switching the shop off and on makes it fill its slots again. Forty visits give a clash that
// turns up only for some picks many chances to appear. The assertion is fatal, so the test stops
// at the first clash.
TEST_F(ShopWorkTest, TheTwoPromotionSlotsNeverShowTheSameGame) {
    for (int visit = 0; visit < 40; ++visit) {
        Find("Root/Shop")->SetActive(false);
        Find("Root/Shop")->SetActive(true);
        Shop_Work* s = Shop();
        ASSERT_NE(s->count, s->count1);
        EXPECT_EQ(Find("Root/Shop/Slot1")->GetComponent<Image>()->sprite, s->CrossPromoSprites[s->count]);
        EXPECT_EQ(Find("Root/Shop/Slot2")->GetComponent<Image>()->sprite, s->CrossPromoSprites[s->count1]);
    }
    // Cleared so that only the link opened by the next call is counted. That link must belong to
    // count1, the index whose sprite the second slot shows.
    trace.Clear();
    Shop()->Crosspromo2Link();
    EXPECT_EQ(trace.Count("open", {{"address", Shop()->CrossPromoLinks[Shop()->count1]}}), 1u);
}

// The list is replaced while the shop is open, so it must be closed and reopened before the slots
// follow the new list.
TEST_F(ShopWorkTest, WithOneGameOnlyTheFirstSlotShowsIt) {
    Shop()->CrossPromoSprites = {SpriteRef("promo_a")};
    Find("Root/Shop")->SetActive(false);
    Find("Root/Shop")->SetActive(true);
    EXPECT_TRUE(Shown("Slot1"));
    EXPECT_FALSE(Shown("Slot2"));
}

// The first pulse alone would end at 0.2 s. The second, at 0.1 s, moves the end to 0.3 s, so the
// state is still held at 0.25 s and released by 0.35 s. An old timer left running would fail the
// first of those checks.
TEST_F(ShopWorkTest, TwoQuickPulsesHoldTheStateUntilAFifthOfASecondAfterTheSecond) {
    Shop()->Change_Animator_state();
    EXPECT_TRUE(Anim()->GetBool("changeState"));
    Advance(0.1f);
    Shop()->Change_Animator_state();
    Advance(0.15f);  // 0.25 s after the first press
    EXPECT_TRUE(Anim()->GetBool("changeState"));
    Advance(0.1f);
    EXPECT_FALSE(Anim()->GetBool("changeState"));
}

}  // namespace
}  // namespace sniper
