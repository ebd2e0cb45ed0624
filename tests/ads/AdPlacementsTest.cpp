// The small ad components on panels: banner hiding while a panel is open, the rewarded
// video loading screen, the loading screen's offer, the billboard and the banner plate.
#include <gtest/gtest.h>

#include "ads/AdFixture.h"
#include "ads/LoadingAD.h"
#include "ads/changead.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/WebView.h"

namespace sniper::test {
namespace {

using BT = BannerType;
using AP = AdPosition;

// Opens and closes panels carrying small ad components and reads the effect from outside: where
// the client reports a banner, what a text or picture shows, which calls a web view got and which
// events the trace holds. Client and facade come from the fixture, already initialised. Panels
// load inactive, so a component's opening and closing behaviour runs when the test toggles the
// object. Waits matter, since a banner needs 0.5 s to load and the plate is drawn a frame late.
class PlacementsTest : public AdFixture {
protected:
    GameObject* Panel(const std::string& component) {
        GameObject* panel = Load("name: Panel\nactive: false\ncomponents: [ {" + component + ": {}} ]\n");
        Frames(1);
        return panel;
    }
    void Banner(BT kind, AP position) {
        client->ShowBanner(kind, position);
        // Just longer than the fixture's 0.5 s load, so the position can be read straight after
        // this returns.
        Advance(0.6f);
    }
};

TEST_F(PlacementsTest, HidebannerBringsTheLargeBannerBackTopRightAndHidebanner2OnlyAtTheNextFocus) {
    const struct {
        const char* component;
        const char* afterClose;
        const char* afterFocus;
    } cases[] = {{"Hidebanner", "top_right", "top_right"}, {"Hidebanner2", "", "top_left"}};
    // Each round asks for the top left again, because the Hidebanner round leaves the banner at
    // the top right. With Hidebanner2 a closed panel leaves the screen empty, and the banner then
    // returns to its own last place, the top left.
    for (const auto& c : cases) {
        Banner(BT::LargeBannerType, AP::TopLeft);
        GameObject* panel = Panel(c.component);
        panel->SetActive(true);
        EXPECT_EQ(OnScreen(BT::LargeBannerType), "") << c.component;
        panel->SetActive(false);
        Advance(0.6f);
        EXPECT_EQ(OnScreen(BT::LargeBannerType), c.afterClose) << c.component;
        // The flag means wanted, not visible: for Hidebanner2 it is true while nothing is on
        // screen, and the focus change below relies on it.
        EXPECT_TRUE(client->isLargeBannerShow) << c.component;
        engine.SetApplicationFocus(false);
        engine.SetApplicationFocus(true);
        EXPECT_EQ(OnScreen(BT::LargeBannerType), c.afterFocus) << c.component;
        Destroy(panel);
        Frames(1);
    }
}

TEST_F(PlacementsTest, APanelOpenedWithoutTheLargeBannerBringsNoneBack) {
    Banner(BT::SmallBannerType, AP::Top);
    GameObject* panel = Panel("Hidebanner");
    panel->SetActive(true);
    panel->SetActive(false);
    EXPECT_EQ(OnScreen(BT::SmallBannerType), "top");
    EXPECT_FALSE(client->isLargeBannerShow);
}

TEST_F(PlacementsTest, DisableAdClearsEveryBannerAndLeavesTheSmallOneAtTheTop) {
    Banner(BT::LargeBannerType, AP::BottomLeft);
    // No small banner is requested in this test, so the one found after closing comes from the
    // panel itself. The wait gives its view time to load for the first time.
    GameObject* panel = Panel("DisableAd");
    panel->SetActive(true);
    EXPECT_EQ(OnScreen(BT::LargeBannerType), "");
    panel->SetActive(false);
    Advance(0.6f);
    EXPECT_EQ(OnScreen(BT::SmallBannerType), "top");
    EXPECT_EQ(OnScreen(BT::LargeBannerType), "");
}

TEST_F(PlacementsTest, TheLoadingScreenCountsDownInRealTimeBelowZeroAndClosingShowsTheVideo) {
    GameObject* screen = Load(R"(name: Loading
active: false
components:
  - Text: {}
  - LoadingAD: { loadinTxt: "Loading#Text" }
)");
    Text* text = screen->GetComponent<Text>();
    // Requested before the screen opens, so the video has long loaded when Close asks for it 7.5 s
    // later.
    client->LoadRewardedAd(RewardedType::rewardedVideo);
    Time::SetTimeScale(0);  // a paused game: the countdown still runs
    screen->SetActive(true);
    EXPECT_EQ(text->text(), "Rewarded Video Loading. Please Wait 6 Second...");
    // The expected numbers match 6 minus the elapsed time, rounded down: 4.5 gives 4 here, and
    // after 7.5 s in all -1.5 gives -2.
    Advance(1.5f);
    EXPECT_EQ(text->text(), "Rewarded Video Loading. Please Wait 4 Second...");
    Advance(6);
    EXPECT_EQ(text->text(), "Rewarded Video Loading. Please Wait -2 Second...");
    screen->SetActive(true);  // already open: the count goes on
    EXPECT_EQ(text->text(), "Rewarded Video Loading. Please Wait -2 Second...");
    screen->GetComponent<LoadingAD>()->Close();
    // The loading background stands for a second before the video shows, hence a little more than
    // that.
    Advance(1.2f);
    EXPECT_EQ(trace.Count("ad", {{"kind", "rewarded"}, {"action", "show"}}), 1u);
}

TEST_F(PlacementsTest, TheLoadingScreensOfferSaysAnAdMayComeOnceOneHasBeenShown) {
    GameObject* screen = Load(R"(name: Loading
active: false
components:
  - Image: {}
  - Offers_Onloading: { offerImage: "Loading#Image", offersSprites: [a, b], loadingAdTxt: Loading/AdLine }
children:
  - name: AdLine
    active: false
)");
    // The order matters: the line starts inactive, so the first opening proves it is left off and
    // the second that opening turns it on. Closing at the end of each round makes the next
    // SetActive a real opening.
    for (bool shownBefore : {false, true}) {
        ads->isRecessionShown = shownBefore;
        screen->SetActive(true);
        EXPECT_EQ(Find("Loading/AdLine")->activeSelf(), shownBefore);
        const std::string picture = screen->GetComponent<Image>()->sprite.name();
        // Either picture passes, so the test does not depend on which one is picked.
        EXPECT_TRUE(picture == "a" || picture == "b") << picture;
        screen->SetActive(false);
    }
}

TEST_F(PlacementsTest, TheBillboardFlipsItsTwoPicturesUntilStopped) {
    GameObject* board = Load("name: Board\ncomponents: [ {changead: {mat: board, txm: [first, second]}} ]\n");
    changead* ad = board->GetComponent<changead>();
    // Readings fall at 0.7, 1.3, 1.9, 2.5 and 4.0 s. The stop flag is set at 1.3 s, yet both
    // pictures still take their turn before the board holds the second.
    Advance(0.7f);
    EXPECT_EQ(ad->mat.GetTexture("_MainTex"), "first");
    Advance(0.6f);
    EXPECT_EQ(ad->mat.GetTexture("_MainTex"), "second");
    ad->a = true;
    Advance(0.6f);
    EXPECT_EQ(ad->mat.GetTexture("_MainTex"), "first") << "the round under way ends";
    Advance(0.6f);
    EXPECT_EQ(ad->mat.GetTexture("_MainTex"), "second");
    Advance(1.5f);
    EXPECT_EQ(ad->mat.GetTexture("_MainTex"), "second") << "no new round starts";
}

TEST_F(PlacementsTest, ThePlateFramesTheBannerAfterTheFrameAndGoesWithIt) {
    client->isBannerBGEnable = true;
    Load("name: Plate\ncomponents: [ {BannerHolder: {}} ]\n");
    // The YAML names only BannerHolder, so this child and its web view are built by the component.
    WebView* view = Find("Plate/Banner BG")->GetComponent<WebView>();
    ASSERT_TRUE(view->loaded()) << "the page comes from the streaming assets";
    EXPECT_FALSE(view->visible());
    client->ShowBanner(BT::SmallBannerType, AP::BottomRight);
    EXPECT_FALSE(view->visible()) << "drawn after the frame";
    Frames(1);
    EXPECT_TRUE(view->visible());
    // The page function depends on both corner and size: a small banner at the bottom right gives
    // ShowBR, a large one at the top ShowTopLarge.
    EXPECT_EQ(view->lastCall(), "ShowBR");
    EXPECT_EQ(view->marginBottom(), 0);
    EXPECT_GT(view->marginLeft(), 0);
    client->ShowBanner(BT::LargeBannerType, AP::Top);
    Frames(1);
    EXPECT_EQ(view->lastCall(), "ShowTopLarge");
    client->HideBanners();
    // Hiding takes effect within the call, unlike showing, which waits for the end of the frame.
    EXPECT_FALSE(view->visible());
}

TEST_F(PlacementsTest, TheWebViewOpensOnlyPagesOfTheStreamingAssets) {
    GameObject* go = Load("name: View\ncomponents: [ {WebView: {}} ]\n");
    WebView* view = go->GetComponent<WebView>();
    // Four refusals: a web page, a file elsewhere on the device, a path that climbs out of the
    // assets folder, and a page that does not exist there.
    for (const std::string& address : {std::string("https://example.com/BannerBg.html"), std::string("file:///etc/passwd"),
                                       WebView::FileUrl("../scenes/Splash.yaml"), WebView::FileUrl("Missing.html")})
        EXPECT_FALSE(view->LoadURL(address)) << address;
    EXPECT_FALSE(view->loaded());
    ASSERT_TRUE(view->LoadURL(WebView::FileUrl("BannerBg.html")));
    // A script passes when it calls a function of the loaded page. Another expression is refused,
    // and so is a well-formed call to Missing.
    EXPECT_TRUE(view->EvaluateJS("HideAll();"));
    EXPECT_FALSE(view->EvaluateJS("alert(document.cookie);"));
    EXPECT_FALSE(view->EvaluateJS("Missing();"));
}

}  // namespace
}  // namespace sniper::test
