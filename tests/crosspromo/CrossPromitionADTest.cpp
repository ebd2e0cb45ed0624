/*
 * Drives placements against creative lists filled by hand, with no server, and checks what they
 * draw, which address a tap opens and what reaches the log. The type of a placement picks the list
 * it reads, and its screen name filters icons and natives. A placement picks as it is created, so
 * lists are filled first unless the test is about the empty case.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "crosspromo/PromoFixture.h"
#include "platform/time/Time.h"

namespace sniper::UTM {
namespace {

using CrossPromitionADTest = PromoFixture;

constexpr const char* kReferrer = "&referrer=utm_source=Vantaro_";

// The list is filled after the first look has failed, so the placeholder must last until the next
// look: still there at 2.9 s, gone by 3.1 s.
TEST_F(CrossPromitionADTest, WithNothingLoadedATapOpensTheDefaultPageAndItLooksAgainEveryThreeSeconds) {
    Service();
    CrossPromitionAD* icon = Placement("Icon", "icon", "MainMenu");
    EXPECT_EQ(Shown(icon), "promo_placeholder");
    icon->OnTap();
    EXPECT_EQ(Opened(), std::vector<std::string>{std::string("https://example.net/more") + kReferrer + "icon_MainMenu_Default"});

    Fill(UTM_Handler::iconList, {Creative("Sky Patrol", {"MainMenu"})});
    Advance(2.9f);
    EXPECT_EQ(Shown(icon), "promo_placeholder");
    Advance(0.2f);
    EXPECT_EQ(Shown(icon), "pic_Sky Patrol");
    EXPECT_EQ(icon->tapTag(), "Sky Patrol");
}

TEST_F(CrossPromitionADTest, OnlyCreativesThatNameTheScreenAreShownThere) {
    Service();
    Fill(UTM_Handler::iconList, {Creative("A", {"FailPanel"}), Creative("B", {"MainMenu", "PausePanel"})});
    Fill(UTM_Handler::nativeList, {Creative("N", {"QuitPanel"})});
    EXPECT_EQ(Shown(Placement("Menu", "icon", "MainMenu")), "pic_B");
    EXPECT_EQ(Shown(Placement("Fail", "icon", "FailPanel")), "pic_A");
    CrossPromitionAD* nowhere = Placement("Settings", "icon", "SettingPanel");
    EXPECT_EQ(Shown(nowhere), "promo_placeholder");
    EXPECT_EQ(nowhere->tapTag(), "Default");
    EXPECT_EQ(Shown(Placement("PauseNative", "native", "PausePanel")), "promo_placeholder");
}

// The expected order comes from four positions, 0 to 3. The first pick takes c0; the second passes
// over c1, takes c2 and leaves the counter at 1. The next position 3 plus 1 is 4, which wraps to
// c0, and then 1 plus 1 gives c2 again.
TEST_F(CrossPromitionADTest, AnIconsSkipCounterGrowsWithEverySkipUntilItComesUpAgain) {
    Service();
    Fill(UTM_Handler::iconList, {Creative("c0", {"MainMenu"}), Creative("c1", {}), Creative("c2", {"MainMenu"}),
                                 Creative("c3", {"MainMenu"})});
    CrossPromitionAD* icon = Placement("Icon", "icon", "MainMenu");
    std::vector<std::string> shown = {Shown(icon)};
    for (int i = 0; i < 3; ++i) {
        icon->PickNext();
        shown.push_back(Shown(icon));
    }
    // After c1 was passed over, each pick moves on by the counter too: c3 never comes up.
    EXPECT_EQ(shown, (std::vector<std::string>{"pic_c0", "pic_c2", "pic_c0", "pic_c2"}));
    EXPECT_EQ(icon->iconAdditionIndex, 1);
    // Switching the object off and on clears the counter but not the icon's position, so the pick
    // after c2 is now c3.
    icon->gameObject()->SetActive(false);
    icon->gameObject()->SetActive(true);
    EXPECT_EQ(icon->iconAdditionIndex, 0);
    EXPECT_EQ(Shown(icon), "pic_c3");

    // Icons side by side start where the scene puts them.
    EXPECT_EQ(Shown(Placement("Second", "icon", "MainMenu", 2)), "pic_c2");
}

// The banner position is shared, not kept per placement. Creating BannerB sets it back, so BannerB
// takes b0 and the next pick by BannerA gives b1 once more, not b2.
TEST_F(CrossPromitionADTest, BannersAndNativesRestartTheirSharedPositionInterstitialsKeepIt) {
    Service();
    Fill(UTM_Handler::smartBannerList, {Creative("b0", {"MainMenu"}), Creative("b1", {"MainMenu"}), Creative("b2", {"MainMenu"})});
    CrossPromitionAD* first = Placement("BannerA", "smartBanner", "MainMenu");
    first->PickNext();
    EXPECT_EQ(Shown(first), "pic_b1");
    CrossPromitionAD* second = Placement("BannerB", "smartBanner", "MainMenu");
    EXPECT_EQ(Shown(second), "pic_b0");
    first->PickNext();
    EXPECT_EQ(Shown(first), "pic_b1");

    // The interstitial shows every creative whatever its screens, and never restarts.
    Fill(UTM_Handler::interstitialList, {Creative("i0", {}), Creative("i1", {})});
    CrossPromitionAD* full = Placement("Full", "interstitial", "MainMenu");
    EXPECT_EQ(Shown(full), "pic_i0");
    full->gameObject()->SetActive(false);
    full->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(full), "pic_i1");
    EXPECT_EQ(CrossPromitionAD::interstitialIndex, 2);
}

// The frame counts add up to 290, 310, 355, 365, 535 and 545, which puts a check five or ten
// frames either side of the changes at 300, 360 and 540. With a time scale of 0, only unscaled
// time can bring them about.
TEST_F(CrossPromitionADTest, EachCreativeStaysUpForItsOwnDurationInRealTimeEvenWhilePaused) {
    Service();
    Fill(UTM_Handler::iconList, {Creative("long", {"MainMenu"}, 5), Creative("short", {"MainMenu"}, 1),
                                 Creative("untimed", {"MainMenu"}, 0)});
    CrossPromitionAD* icon = Placement("Icon", "icon", "MainMenu");
    engine.SetTimeScale(0);
    // Frames of 1/60 s: "long" goes at frame 300, "short" a second later, "untimed" three after.
    const std::pair<int, const char*> steps[] = {{290, "pic_long"}, {20, "pic_short"}, {45, "pic_short"},
                                                 {10, "pic_untimed"}, {170, "pic_untimed"}, {10, "pic_long"}};
    for (const auto& [frames, shown] : steps) {
        Frames(frames);
        EXPECT_EQ(Shown(icon), shown) << "frame " << Time::frameCount();
    }
}

// The first link comes out in lower case and its title loses the space in the referrer. The second
// link is not a package name, so its tap opens nothing.
TEST_F(CrossPromitionADTest, ATapOpensTheCreativesStorePageOnlyWhenItIsOne) {
    Service();
    Fill(UTM_Handler::iconList, {Creative("Harbour Heist", {"PausePanel"}, 3, "COM.Example.HarbourHeist"),
                                 Creative("Trap", {"PausePanel"}, 3, "javascript:alert(1)")});
    CrossPromitionAD* icon = Placement("Icon", "icon", "PausePanel");
    icon->OnTap();
    icon->PickNext();
    icon->OnTap();
    EXPECT_EQ(Opened(), std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.harbourheist" +
                                                 std::string(kReferrer) + "icon_PausePanel_HarbourHeist"});
    // Both taps are counted, in the log only.
    const auto logs = Logs();
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "Analytics:Harbour Heist_PausePanel_icon_parameter_CTR:1"), 1);
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "Analytics:Trap_PausePanel_icon_parameter_CTR:1"), 1);
    // The count compares whole lines, so the longer tap lines above are not taken for this one,
    // written when the creative was shown.
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "Analytics:Harbour Heist_PausePanel_icon"), 1);
    EXPECT_EQ(trace.Count("analytics"), 0u);
}

// The debug switch silences the lines that Logs collects but not the work: the page still opens
// and the event is still recorded.
TEST_F(CrossPromitionADTest, WithTheDebugLogOffNothingIsLoggedButEventsStillGo) {
    UTM_Handler* handler = Service(false);
    Fill(UTM_Handler::iconList, {Creative("A", {"MainMenu"})});
    Placement("Icon", "icon", "MainMenu")->OnTap();
    handler->AnalyticsSent("UTM_ServerRequest_Error", AnalyticsParams{{"error", "refused"}});
    handler->ShowDebugLog("Interstitial Show");
    EXPECT_TRUE(Logs().empty());
    EXPECT_EQ(trace.Count("analytics", {{"name", "UTM_ServerRequest_Error"}}), 1u);
    EXPECT_EQ(trace.Count("open"), 1u);
}

}  // namespace
}  // namespace sniper::UTM
