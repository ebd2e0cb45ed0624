/*
 * Tests mode_selection_script on a small panel built from YAML, calling its methods directly
 * instead of tapping buttons. Tests write progress and lock values to the store, open the panel,
 * and then read back texts, bar fills, tab looks and the static mode number. Values written after
 * opening reach the looks through modes_locking_check or change_color, whereas the open functions
 * read the store when they are called. Scene loads and opened links are observed through the
 * trace.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "platform/audio/AudioListener.h"
#include "platform/camera/RenderSettings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

// A mode-selection panel with every reference the script uses; tabs carry their three
// looks as children 0 (selected), 1 (normal) and 2 (locked).
const char* kPanel = R"Y(
name: Modes
active: false
components:
  - mode_selection_script:
      campaign_main_btn: Modes/Tabs/Campaign
      zombie_main_btn: Modes/Tabs/Zombie
      brave_heart_main_btn: Modes/Tabs/Brave
      arcade_main_btn: Modes/Tabs/Arcade
      campaign_main_panel: Modes/Panels/Campaign
      zombie_main_panel: Modes/Panels/Zombie
      arcade_main_panel: Modes/Panels/Arcade
      brave_main_panel: Modes/Panels/Brave
      brave_mode_locked_btn: Modes/Panels/Brave/Locked
      arcade_mode_locked_btn: Modes/Panels/Arcade/Locked
      zombie_mode_locked_btn: Modes/Panels/Zombie/Locked
      braveModeVideoBtn: Modes/Panels/Brave/Video
      arcadeModeVideoBtn: Modes/Panels/Arcade/Video
      zombieModeVideoBtn: Modes/Panels/Zombie/Video
      brave_badge: Modes/Tabs/Brave/Badge
      arcade_badge: Modes/Tabs/Arcade/Badge
      zombie_badge: Modes/Tabs/Zombie/Badge
      Locked_Anim: Modes/LockedAnim
      parcentage_bar_campain: "Modes/Panels/Campaign/Bar#Image"
      parcentage_bar_braveheart: "Modes/Panels/Brave/Bar#Image"
      parcentage_bar_arcade: "Modes/Panels/Arcade/Bar#Image"
      parcentage_text_campain: "Modes/Panels/Campaign/Percent#Text"
      Side_percent_campain: "Modes/Tabs/Campaign/Side#Text"
      parcentage_text_braveheart: "Modes/Panels/Brave/Percent#Text"
      Side_percent_braveheart: "Modes/Tabs/Brave/Side#Text"
      parcetage_text_arcade: "Modes/Panels/Arcade/Percent#Text"
      Side_percent_arcade: "Modes/Tabs/Arcade/Side#Text"
      CrossPromoLinks: ["https://play.google.com/store/apps/details?id=com.example.other", "file:///etc/passwd"]
children:
  - name: Tabs
    children:
      - name: Campaign
        children: [{ name: Selected }, { name: Normal }, { name: Locked, active: false }, { name: Side, components: [Text: {}] }]
      - name: Zombie
        children: [{ name: Selected }, { name: Normal }, { name: Locked }, { name: Badge }]
      - name: Brave
        children: [{ name: Selected }, { name: Normal }, { name: Locked }, { name: Badge }, { name: Side, components: [Text: {}] }]
      - name: Arcade
        children: [{ name: Selected }, { name: Normal }, { name: Locked }, { name: Badge }, { name: Side, components: [Text: {}] }]
  - name: Panels
    children:
      - name: Campaign
        children: [{ name: Bar, components: [Image: {}] }, { name: Percent, components: [Text: {}] }]
      - name: Zombie
        children: [{ name: Locked }, { name: Video }]
      - name: Brave
        children: [{ name: Bar, components: [Image: {}] }, { name: Percent, components: [Text: {}] }, { name: Locked }, { name: Video }]
      - name: Arcade
        children: [{ name: Bar, components: [Image: {}] }, { name: Percent, components: [Text: {}] }, { name: Locked }, { name: Video }]
  - name: LockedAnim
)Y";

class ModeSelectionTest : public GameFixture {
protected:
    // The mode number is static and survives the fixture, so it goes back to 0 before and after a
    // test to keep the tests independent of their order.
    void SetUp() override { mode_selection_script::game_mode_number = 0; }
    void TearDown() override { mode_selection_script::game_mode_number = 0; }

    /// Builds the panel and opens it, as the menu's panel switch would.
    mode_selection_script* Open() {
        GameObject* root = Load(kPanel);
        // The YAML loads the panel inactive, and activating it is what publishes the script's
        // instance. Progress and locks that should show at opening must therefore be in the store
        // before Open is called.
        root->SetActive(true);
        Frames(1);
        return root->GetComponent<mode_selection_script>();
    }
    // Reads the object's own switch and ignores its parents. That lets a test check
    // Modes/Panels/Zombie/Video while the campaign panel is showing and the zombie panel around it
    // is hidden.
    bool On(const std::string& path) { return Find(path)->activeSelf(); }
    /// The tab's looks as "selected normal locked", 1 for shown.
    std::string Looks(const std::string& tab) {
        // Typical results are "100" for a selected open tab, "010" for an open tab in the
        // background, "001" for a locked one in the background and "101" for a locked tab that is
        // selected.
        std::string p = "Modes/Tabs/" + tab + "/";
        return std::string(On(p + "Selected") ? "1" : "0") + (On(p + "Normal") ? "1" : "0") +
               (On(p + "Locked") ? "1" : "0");
    }
    std::string TextOf(const std::string& path) { return Find(path)->GetComponent<Text>()->text(); }
    float Fill(const std::string& path) { return Find(path)->GetComponent<Image>()->fillAmount(); }
    // Accepts either a scene event with the zombie scene's name or a log message that mentions it
    // as proof that the load was asked for. It scans the whole trace, so a match from earlier in
    // the test counts too.
    bool ZombieSceneRequested() {
        for (const auto& e : trace.events()) {
            if (e.kind == "scene" && e.FieldText("name") == mode_selection_script::kZombieScene) return true;
            if (e.kind == "log" && e.FieldText("message").find(mode_selection_script::kZombieScene) != std::string::npos)
                return true;
        }
        return false;
    }
};

// --- percentages --------------------------------------------------------------------------

struct PercentCase {
    // Store key that the progress is written to before the panel opens; it decides which mode's
    // texts and bar the case is about.
    const char* key;
    int progress;
    const char* text;  // the panel's and the tab's text
    float fill;
    const char* percentPath;
    const char* sidePath;
    const char* barPath;
};

// The second base adds GetParam to a fixture that already derives from the test class, so
// parameterized cases can reuse Open, TextOf and Fill.
class ModePercentTest : public ModeSelectionTest, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(ModePercentTest, EachModeShowsItsWholePercentageInBothTextsAndFillsItsBar) {
    const PercentCase& c = GetParam();
    engine.store().SetInt(c.key, c.progress);
    Open();
    EXPECT_EQ(TextOf(c.percentPath), c.text);
    EXPECT_EQ(TextOf(c.sidePath), c.text);
    // The tolerance is tight enough to tell the exact fraction from the truncated percentage. For
    // arcade progress 7 the bar must be near 7/13 = 0.538; a bar filled from the text's 53 % would
    // be 0.0085 off and fail.
    EXPECT_NEAR(Fill(c.barPath), c.fill, 0.005f);
}

// These macros expand to the last three fields of PercentCase, so their strings must stay in the
// order percentPath, sidePath, barPath.
#define CAMPAIGN "Modes/Panels/Campaign/Percent", "Modes/Tabs/Campaign/Side", "Modes/Panels/Campaign/Bar"
#define ARCADE "Modes/Panels/Arcade/Percent", "Modes/Tabs/Arcade/Side", "Modes/Panels/Arcade/Bar"
#define BRAVE "Modes/Panels/Brave/Percent", "Modes/Tabs/Brave/Side", "Modes/Panels/Brave/Bar"

// Percentages are cut down, not rounded: 7 of 13 is 53.8 and shows 53, and 1 of 6 is 16.7 and
// shows 16. Progress beyond the total stays at 100, and negative progress shows 0 with an empty
// bar.
INSTANTIATE_TEST_SUITE_P(
    Progress, ModePercentTest,
    ::testing::Values(PercentCase{keys::level_complete, 0, "0 % COMPLETED", 0.0f, CAMPAIGN},
                      PercentCase{keys::level_complete, 17, "50 % COMPLETED", 0.5f, CAMPAIGN},
                      PercentCase{keys::level_complete, 33, "97 % COMPLETED", 33.0f / 34, CAMPAIGN},
                      // The bar is full at 34 whatever the number of campaign missions.
                      PercentCase{keys::level_complete, 34, "100 % COMPLETED", 1.0f, CAMPAIGN},
                      PercentCase{keys::level_complete, 40, "100 % COMPLETED", 1.0f, CAMPAIGN},
                      PercentCase{keys::level_complete, -3, "0 % COMPLETED", 0.0f, CAMPAIGN},
                      PercentCase{keys::level_complete_arcade, 7, "53 % COMPLETED", 7.0f / 13, ARCADE},
                      PercentCase{keys::level_complete_arcade, 13, "100 % COMPLETED", 1.0f, ARCADE},
                      PercentCase{keys::level_complete_brave, 1, "16 % COMPLETED", 1.0f / 6, BRAVE},
                      PercentCase{keys::level_complete_brave, 3, "50 % COMPLETED", 0.5f, BRAVE},
                      PercentCase{keys::level_complete_brave, 6, "100 % COMPLETED", 1.0f, BRAVE}));

TEST(ModePercent, AHugeProgressValueDoesNotOverflowPastOneHundred) {
    // Multiplying two billion by 100 does not fit in 32 bits, so the calculation has to avoid a
    // plain int product. The results must still land on the limits 100 and 0.
    EXPECT_EQ(mode_selection_script::PercentCompleted(2000000000, 34), 100);
    EXPECT_EQ(mode_selection_script::PercentCompleted(-2000000000, 34), 0);
}

// --- tabs and locks -------------------------------------------------------------------------

TEST_F(ModeSelectionTest, OpeningShowsTheCampaignTabAndTheLockedLooksOfLockedModes) {
    // A lock value of 1 means unlocked, so Brave gets the normal look "010", while Arcade and
    // Zombie keep the default 0 and show "001".
    engine.store().SetInt(keys::mode_brave_heart_lock, 1);
    Open();
    EXPECT_EQ(Looks("Campaign"), "100");
    EXPECT_EQ(Looks("Brave"), "010");
    EXPECT_EQ(Looks("Arcade"), "001");
    EXPECT_EQ(Looks("Zombie"), "001");
    EXPECT_TRUE(On("Modes/Panels/Campaign"));
    EXPECT_FALSE(On("Modes/Panels/Zombie"));
    EXPECT_FALSE(On("Modes/Panels/Brave"));
    EXPECT_FALSE(On("Modes/Panels/Arcade"));
    EXPECT_FALSE(On("Modes/LockedAnim"));
    // The static instance must refer to the component on this panel, because other screens reach
    // the script through it.
    EXPECT_EQ(mode_selection_script::instance.get(), Find("Modes")->GetComponent<mode_selection_script>());
}

TEST_F(ModeSelectionTest, AScreenThatHasJustShownThePanelCanPickItsTabInTheSameStep) {
    engine.store().SetInt(keys::mode_arcade_lock, 1);
    GameObject* root = Load(kPanel);
    // Loading an inactive panel does not publish the instance; the activation below does so at
    // once. No frame is run in this test, which proves that callers need not wait for one before
    // picking a tab.
    ASSERT_FALSE(mode_selection_script::instance);
    root->SetActive(true);  // as the level selection's arcade button does, then at once:
    ASSERT_TRUE(mode_selection_script::instance);
    mode_selection_script::instance->modes_locking_check();
    // The tab choice has to replace the campaign tab that opening selects by default, within the
    // same step.
    mode_selection_script::instance->change_color(mode_selection_script::kArcadeTab);
    EXPECT_TRUE(On("Modes/Panels/Arcade"));
    EXPECT_FALSE(On("Modes/Panels/Campaign"));
    EXPECT_EQ(Looks("Arcade"), "100");
}

TEST_F(ModeSelectionTest, ALockedTabShowsItsPanelUnderTheLockedAnimationAndAnUnlockedOneWithout) {
    engine.store().SetInt(keys::mode_brave_heart_lock, 1);
    auto* modes = Open();

    modes->change_color(mode_selection_script::kArcadeTab);
    // The tab's number is separate from the mode's number: the arcade tab stores 4 here, while
    // opening arcade sets game_mode_number to 1.
    EXPECT_EQ(modes->store_modeNumber, 4);
    EXPECT_EQ(Looks("Arcade"), "101");
    EXPECT_EQ(Looks("Campaign"), "010");
    EXPECT_TRUE(On("Modes/Panels/Arcade"));
    EXPECT_FALSE(On("Modes/Panels/Campaign"));
    EXPECT_TRUE(On("Modes/LockedAnim"));

    modes->change_color(mode_selection_script::kBraveHeartTab);
    // Moving from a locked tab to an open one also hides the shared lock animation. The tab left
    // behind loses its selected look but keeps the locked one, going from "101" to "001".
    EXPECT_EQ(Looks("Brave"), "100");
    EXPECT_EQ(Looks("Arcade"), "001");
    EXPECT_TRUE(On("Modes/Panels/Brave"));
    EXPECT_FALSE(On("Modes/Panels/Arcade"));
    EXPECT_FALSE(On("Modes/LockedAnim"));
}

TEST_F(ModeSelectionTest, AnUnlockValueOtherThanZeroOrOneLeavesTheTabAsItWas) {
    auto* modes = Open();
    ASSERT_EQ(Looks("Arcade"), "001");
    // The value 2 is neither locked (0) nor unlocked (1). Switching tabs refreshes the looks, and
    // Arcade must keep the "001" it got at opening instead of falling into one of the two states.
    engine.store().SetInt(keys::mode_arcade_lock, 2);
    modes->change_color(mode_selection_script::kCampaignTab);
    EXPECT_EQ(Looks("Arcade"), "001");
}

// Ties a lock key to the three objects that depend on it. With the key at 0 the locked button and
// video button are on and the badge is off; with 1 all three flip.
struct LockCase {
    keys::Key key;
    const char* locked;
    const char* video;
    const char* badge;
};

TEST_F(ModeSelectionTest, TheLockCheckShowsTheLockedButtonAndVideoOfLockedModesAndTheBadgeOfOpenOnes) {
    const LockCase cases[] = {
        {keys::mode_zombie_lock, "Modes/Panels/Zombie/Locked", "Modes/Panels/Zombie/Video", "Modes/Tabs/Zombie/Badge"},
        {keys::mode_brave_heart_lock, "Modes/Panels/Brave/Locked", "Modes/Panels/Brave/Video", "Modes/Tabs/Brave/Badge"},
        {keys::mode_arcade_lock, "Modes/Panels/Arcade/Locked", "Modes/Panels/Arcade/Video", "Modes/Tabs/Arcade/Badge"},
    };
    auto* modes = Open();
    for (const LockCase& c : cases) {
        EXPECT_TRUE(On(c.locked)) << c.key;
        EXPECT_TRUE(On(c.video)) << c.key;
        EXPECT_FALSE(On(c.badge)) << c.key;
    }
    for (const LockCase& c : cases) engine.store().SetInt(c.key, 1);
    // Writing the keys does not change the panel by itself; this call applies them to the buttons
    // and badges.
    modes->modes_locking_check();
    for (const LockCase& c : cases) {
        EXPECT_FALSE(On(c.locked)) << c.key;
        EXPECT_FALSE(On(c.video)) << c.key;
        EXPECT_TRUE(On(c.badge)) << c.key;
    }
}

TEST_F(ModeSelectionTest, AModeUnlockedByVideoWhileItsTabIsShownLosesItsLockedLookAtOnce) {
    auto* modes = Open();
    // Makes arcade the selected tab, so the later check has to remove the locked look while
    // keeping the selected one.
    modes->change_color(mode_selection_script::kArcadeTab);
    ASSERT_EQ(Looks("Arcade"), "101");

    // What the reward for the arcade video does: the key, then the lock check.
    engine.store().SetInt(keys::mode_arcade_lock, 1);
    modes->modes_locking_check();
    EXPECT_EQ(Looks("Arcade"), "100");
    EXPECT_TRUE(On("Modes/Tabs/Arcade/Badge"));
    EXPECT_FALSE(On("Modes/Panels/Arcade/Video"));
    // Unlocking arcade must leave the still locked zombie tab alone.
    EXPECT_EQ(Looks("Zombie"), "001");

    engine.store().SetInt(keys::mode_zombie_lock, 1);
    modes->modes_locking_check();
    // An unlocked tab in the background turns to "010", where the selected arcade tab above became
    // "100". The lock check therefore takes the current tab into account.
    EXPECT_EQ(Looks("Zombie"), "010");
}

// --- opening modes ---------------------------------------------------------------------------

TEST_F(ModeSelectionTest, ALockedModesPlayButtonLeavesTheModeAsItWas) {
    auto* modes = Open();
    mode_selection_script::game_mode_number = 0;
    // With both keys at 0 the two calls must neither select a mode nor touch the promotion value.
    modes->open_arcade_mode_fun();
    modes->open_brave_mode_fun();
    EXPECT_EQ(mode_selection_script::game_mode_number, 0);
    EXPECT_EQ(engine.store().GetInt(keys::ad_lvlsec_val), 0);

    engine.store().SetInt(keys::mode_arcade_lock, 1);
    // The lock is read at the moment of the call, so the new key takes effect without reopening
    // the panel or running the lock check.
    modes->open_arcade_mode_fun();
    EXPECT_EQ(mode_selection_script::game_mode_number, 1);
    engine.store().SetInt(keys::mode_brave_heart_lock, 1);
    modes->open_brave_mode_fun();
    EXPECT_EQ(mode_selection_script::game_mode_number, 2);
}

TEST_F(ModeSelectionTest, OpeningAnUnlockedModeUsesUpTheLaunchsPromotion) {
    auto* modes = Open();
    engine.store().SetInt(keys::mode_arcade_lock, 1);
    modes->open_arcade_mode_fun();
    // The value goes from 0 to 1 on a successful start; the locked calls in the test above leave
    // it at 0.
    EXPECT_EQ(engine.store().GetInt(keys::ad_lvlsec_val), 1);
}

TEST_F(ModeSelectionTest, TheCampaignSelectsItsModeMarksTheStartHintAndShowsThePromotionOnlyPastMissionEleven) {
    auto* modes = Open();
    // Starts from another mode so that the change to 0 is visible; from the default 0 the check
    // would pass even if nothing were set.
    mode_selection_script::game_mode_number = 2;
    engine.store().SetInt(keys::level_complete, 11);
    modes->open_campaign_mode_fun();
    EXPECT_EQ(mode_selection_script::game_mode_number, 0);
    EXPECT_EQ(engine.store().GetInt(keys::camp_start_hand), 1);
    EXPECT_EQ(engine.store().GetInt(keys::ad_lvlsec_val), 0);

    // 12 is the first progress value that sets the promotion value; 11, used above, selects the
    // campaign but leaves it at 0.
    engine.store().SetInt(keys::level_complete, 12);
    modes->open_campaign_mode_fun();
    EXPECT_EQ(engine.store().GetInt(keys::ad_lvlsec_val), 1);
}

// Either condition is enough to start: progress of 10 or more, or a lock value of 1. The starts
// field covers only the scene load, since the mode number becomes 3 in both outcomes.
struct ZombieCase {
    int campaignProgress;
    int zombieLock;
    bool starts;
};

class ZombieStartTest : public ModeSelectionTest, public ::testing::WithParamInterface<ZombieCase> {};

TEST_P(ZombieStartTest, ZombieModeStartsPastCampaignMissionNineOrOnceUnlockedAndIsSelectedEitherWay) {
    const ZombieCase& c = GetParam();
    engine.store().SetInt(keys::level_complete, c.campaignProgress);
    engine.store().SetInt(keys::mode_zombie_lock, c.zombieLock);
    auto* modes = Open();
    modes->open_zombie_mode_fun();
    EXPECT_EQ(mode_selection_script::game_mode_number, 3);
    // The two steps bracket the 1.5 second delay: after 1.0 second nothing may have been
    // requested, and after 2.0 seconds the request must be there if the case starts.
    Advance(1.0f);
    EXPECT_FALSE(ZombieSceneRequested()) << "the scene loads 1.5 seconds after the press";
    Advance(1.0f);
    EXPECT_EQ(ZombieSceneRequested(), c.starts) << c.campaignProgress << " / " << c.zombieLock;
}

// Progress 9 and 10 sit on either side of the limit with the lock at 0, and the case with progress
// 0 and lock 1 shows that unlocking alone is enough.
INSTANTIATE_TEST_SUITE_P(Unlocks, ZombieStartTest,
                         ::testing::Values(ZombieCase{0, 0, false}, ZombieCase{9, 0, false},
                                           ZombieCase{10, 0, true}, ZombieCase{0, 1, true},
                                           ZombieCase{25, 1, true}));

TEST_F(ModeSelectionTest, PlayableZombieModeStillShowsItsLockedLookUntilItsVideoIsWatched) {
    // Progress 10 makes the mode playable, but the looks follow the lock key, which is still 0.
    // The tab therefore stays "001" and the video button remains on offer.
    engine.store().SetInt(keys::level_complete, 10);
    Open();
    EXPECT_EQ(Looks("Zombie"), "001");
    EXPECT_TRUE(On("Modes/Panels/Zombie/Video"));
}

TEST_F(ModeSelectionTest, StartingZombieModeClearsTheFogAndMutesTheListenerOnlyAtFullSound) {
    engine.store().SetInt(keys::mode_zombie_lock, 1);
    engine.store().SetFloat(keys::sound, 1.0f);
    auto* modes = Open();
    // Fog and listener volume are global settings, so the test gives them known values before
    // checking what the start changes.
    RenderSettings::Current().fog = true;
    AudioListener::SetVolume(1.0f);
    modes->open_zombie_mode_fun();
    EXPECT_FALSE(RenderSettings::Current().fog);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    EXPECT_EQ(modes->_scene_name, mode_selection_script::kZombieScene);

    // At a stored sound of 0.5 the same call must leave the listener volume untouched; muting
    // depends on the setting being at full.
    engine.store().SetFloat(keys::sound, 0.5f);
    AudioListener::SetVolume(0.5f);
    modes->open_zombie_mode_fun();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
}

// --- promotion links ---------------------------------------------------------------------------

TEST_F(ModeSelectionTest, APromotionIconOpensItsLinkAndAnIndexOutsideTheListOpensNothing) {
    auto* modes = Open();
    trace.Clear();
    // The panel lists two links, so 0 is valid, 2 is one past the end and -1 lies before the
    // start. The count of one shows that both outside indexes were ignored.
    modes->openCrossPromoLinks(0);
    modes->openCrossPromoLinks(2);
    modes->openCrossPromoLinks(-1);
    EXPECT_EQ(trace.Count("open"), 1u);
    EXPECT_EQ(trace.Count("open", {{"address", "https://play.google.com/store/apps/details?id=com.example.other"}}), 1u);
    // A link the launcher must not open is refused by the platform, not handed on.
    modes->openCrossPromoLinks(1);
    EXPECT_EQ(trace.Count("open"), 1u);
}

TEST_F(ModeSelectionTest, AskingForAnUnlockVideoWithoutTheAdFacadeDoesNothing) {
    auto* modes = Open();
    trace.Clear();
    // This fixture's panel has no ad facade, so the request must end without an ad event and
    // without unlocking arcade.
    modes->VideoUnlockMode(3);
    Frames(1);
    EXPECT_EQ(trace.Count("ad"), 0u);
    EXPECT_EQ(engine.store().GetInt(keys::mode_arcade_lock), 0);
}

}  // namespace
}  // namespace sniper::test
