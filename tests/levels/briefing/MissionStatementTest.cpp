// The mission statements of the briefing screen: the progress caps, the statement of the
// selected mission, typing on high-tier devices only, retyping on reopening, and the
// colour-aware typing of the built-in statements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/_ads_manager.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "levels/AnimatedText3.h"
#include "levels/AnimatedText_arcade.h"
#include "platform/engine/Engine.h"
#include "platform/store/StoredSettings.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace sniper::test {
namespace {

// The three components write to the same heading and text, so what appears there shows which of
// them answered for the current mode. The lists are short, which makes an index past the end easy
// to reach.
constexpr const char* kStatementPanel = R"(
name: Statement
components:
  - AnimatedText_campaign:
      TextAreaMissionNumb: "Statement/Heading#Text"
      TextArea: "Statement/Text#Text"
      missionStatements: ["First target.", "Second target here.", "Third."]
  - AnimatedText_arcade:
      TextAreaMissionNumb: "Statement/Heading#Text"
      TextArea: "Statement/Text#Text"
      MissionStateMent_arcade: ["Arcade one.", "Arcade two."]
  - AnimatedText_brave:
      TextAreaMissionNumb: "Statement/Heading#Text"
      TextArea: "Statement/Text#Text"
      MissionStateMent_brave: ["Brave one."]
children:
  - name: Heading
    components: [Text: {}]
  - name: Text
    components: [Text: {}]
)";

class MissionStatementTest : public GameFixture {
protected:
    // Mode and device tier are class-wide values, not part of the panel, so each test starts from
    // campaign on the low tier, where statements appear whole.
    void SetUp() override {
        mode_selection_script::game_mode_number = mode_selection_script::kCampaign;
        _ads_manager::deviceCalliber = DeviceCalliber::lowDevice;
    }
    // Puts both values back, so a test that chose zombie mode or the high tier doesn't change how
    // later tests in the same process run.
    void TearDown() override {
        mode_selection_script::game_mode_number = mode_selection_script::kCampaign;
        _ads_manager::deviceCalliber = DeviceCalliber::lowDevice;
    }

    GameObject* LoadPanel() { return Load(kStatementPanel); }
    std::string Heading() { return Find("Statement/Heading")->GetComponent<Text>()->text(); }
    // Reads through statementPath, so a derived fixture can point this and Watch at another text.
    std::string Statement() { return Find(statementPath)->GetComponent<Text>()->text(); }

    std::string statementPath = "Statement/Text";  ///< the text watched

    /// The statement after each of `frames` frames.
    std::vector<std::string> Watch(int frames, float dt = 1.0f / 60) {
        // Entry i is the text after frame i + 1; what was shown before the first frame is not
        // recorded.
        std::vector<std::string> seen;
        for (int i = 0; i < frames; ++i) {
            Frames(1, dt);
            seen.push_back(Statement());
        }
        return seen;
    }
};

// The campaign cases go both ways: 60 comes down to 39, 35 goes up to 39 and 34 stays, so this is
// not a plain minimum. Arcade comes down from 14 to 13 and brave from 7 to 6, while values already
// at those caps stay.
TEST_F(MissionStatementTest, FirstRunCapsEveryModesProgressWhateverModeIsPlayed) {
    struct Case {
        const char* key;
        int stored;
        int after;
    } cases[] = {
        {keys::level_complete, 35, 39},  {keys::level_complete, 60, 39},       {keys::level_complete, 34, 34},
        {keys::level_complete_arcade, 14, 13}, {keys::level_complete_arcade, 13, 13},
        {keys::level_complete_brave, 7, 6},    {keys::level_complete_brave, 6, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        // Zombie mode is played: none of the statements is its own, the caps still apply.
        mode_selection_script::game_mode_number = mode_selection_script::kZombie;
        Prefs().SetInt(c.key, c.stored);
        GameObject* panel = LoadPanel();
        // Long enough to pass the panel's delayed step, about a tenth of a second after opening.
        Advance(0.3f);
        EXPECT_EQ(Prefs().GetInt(c.key), c.after);
        EXPECT_EQ(Statement(), "") << "no statement in another mode";
        // The next round loads a panel with the same name and looks it up by path, so this one is
        // removed first and given a frame to go.
        Destroy(panel);
        Frames(1);
    }
}

TEST_F(MissionStatementTest, TheFirstOpenShowsProgressThenTheSelectedMissionWholeBelowTheHighTier) {
    for (auto tier : {DeviceCalliber::lowDevice, DeviceCalliber::midDevice}) {
        _ads_manager::deviceCalliber = tier;
        // Both values count from 0: progress 2 gives "LEVEL 3" and "Third.", the selected 1 gives
        // "LEVEL 2" and the second statement. They differ so that the two stages can be told
        // apart.
        Prefs().SetInt(keys::level_complete, 2);
        Prefs().SetInt(keys::level_num, 1);
        GameObject* panel = LoadPanel();
        // Only one frame, because the progress is replaced about a tenth of a second later.
        Frames(1);
        EXPECT_EQ(Heading(), "LEVEL 3");
        EXPECT_EQ(Statement(), "Third.");
        // A tenth of a second later the selected mission stays, shown whole at once.
        for (const std::string& shown : Watch(20)) EXPECT_TRUE(shown == "Third." || shown == "Second target here.") << shown;
        EXPECT_EQ(Heading(), "LEVEL 2");
        EXPECT_EQ(Statement(), "Second target here.");
        Destroy(panel);
        Frames(1);
    }
}

TEST_F(MissionStatementTest, OnTheHighTierTheStatementIsTypedAndReopeningRetypesIt) {
    _ads_manager::deviceCalliber = DeviceCalliber::highDevice;
    Prefs().SetInt(keys::level_num, 1);
    const std::string full = "Second target here.";
    GameObject* panel = LoadPanel();
    // Sixty frames are one second, in which the opening delay and all 19 characters have to fit.
    const std::vector<std::string> first = Watch(60);
    EXPECT_EQ(first.back(), full);
    // Every length from one letter to the whole statement shows, in order.
    std::vector<std::string> typed;
    // Keeps only texts that are a beginning of the full statement, and skips empty ones and
    // repeats from frames in which no letter was added.
    for (const std::string& s : first)
        if (full.rfind(s, 0) == 0 && !s.empty() && (typed.empty() || typed.back() != s)) typed.push_back(s);
    // Nineteen entries for 19 characters, each one longer than the last, means no frame showed two
    // new letters at once. It also keeps the index below in range.
    ASSERT_EQ(typed.size(), full.size());
    for (std::size_t n = 1; n <= full.size(); ++n) EXPECT_EQ(typed[n - 1], full.substr(0, n));

    panel->SetActive(false);
    Frames(1);
    panel->SetActive(true);
    const std::vector<std::string> again = Watch(60);
    EXPECT_EQ(again.back(), full);
    bool retyped = false;
    // Half of 19 is 9 in integer division, so a text of 1 to 8 letters counts. A panel that simply
    // kept its statement would show all 19 in each frame.
    for (const std::string& s : again) retyped |= !s.empty() && s.size() < full.size() / 2;
    EXPECT_TRUE(retyped) << "the reopened briefing types the statement from the start";
}

TEST_F(MissionStatementTest, ArcadeKeepsTheIndexShownAndAnIndexPastTheListShowsNoStatement) {
    mode_selection_script::game_mode_number = mode_selection_script::kArcade;
    Prefs().SetInt(keys::level_num_arcade, 1);
    GameObject* panel = LoadPanel();
    Advance(0.3f);
    auto* arcade = panel->GetComponent<AnimatedText_arcade>();
    EXPECT_EQ(arcade->stringIndex, 1);
    EXPECT_EQ(Heading(), "LEVEL 2");
    EXPECT_EQ(Statement(), "Arcade two.");

    // The list has two statements, so 5 is past its end. The index is still kept and the heading
    // still shows index + 1, but the earlier "Arcade two." must be cleared.
    arcade->mission_heading(5);
    EXPECT_EQ(arcade->stringIndex, 5);
    EXPECT_EQ(Heading(), "LEVEL 6");
    EXPECT_EQ(Statement(), "") << "not another mission's words";
}

// The text starts with words of its own, so a statement left untouched can be told from one set to
// empty.
constexpr const char* kBuiltInPanel = R"(
name: Briefing
components:
  - AnimatedText3:
      mission_briefing: Briefing/Text
children:
  - name: Text
    components: [Text: { text: "as the scene left it" }]
)";

// Reuses the mode and tier handling of the base. Changing statementPath in the constructor makes
// the inherited Watch follow the text of this panel.
class BuiltInStatementTest : public MissionStatementTest {
protected:
    BuiltInStatementTest() { statementPath = "Briefing/Text"; }
    // The pointer belongs to the loaded object, so it must not be used once "Briefing" is
    // destroyed.
    AnimatedText3* Load3() { return Load(kBuiltInPanel)->GetComponent<AnimatedText3>(); }
    std::string Shown() { return Find("Briefing/Text")->GetComponent<Text>()->text(); }
};

TEST_F(BuiltInStatementTest, TheSelectedMissionsBuiltInStatementIsWrittenExactly) {
    // Accented letters, dashes and curly apostrophes are written as UTF-8 bytes, for example
    // \xC3\xA9 for the é. A hex escape also swallows any hex digits that follow it, so text going
    // on with a digit or a to f would need the literal split there.
    struct Case {
        int mode;
        const char* key;
        int index;
        std::string shown;
    } cases[] = {
        {mode_selection_script::kCampaign, keys::level_num, 14,
         "An intelligence exchange is taking place at the street caf\xC3\xA9. Kill the guy having beard to prevent an "
         "intelligence leak."},
        {mode_selection_script::kCampaign, keys::level_num, 26,
         "Kill three guards on the rooftop, protecting high profile associate \xE2\x80\x93 Mr. Smith."},
        {mode_selection_script::kCampaign, keys::level_num, 34,
         "They\xE2\x80\x99ve spotted our informers, now they are going to kill them all. Rescue our esteemed people."},
        {mode_selection_script::kCampaign, keys::level_num, 35, ""},  // no built-in statement
        {mode_selection_script::kArcade, keys::level_num_arcade, 7,
         "Kill target while running.Get headshot.Don\xE2\x80\x99t miss a shot"},
        {mode_selection_script::kBraveHeart, keys::level_num_brave, 6,
         "A bomb planted car , remotely controlled is roaming near airplane, shoot bonnet before it collide with "
         "airplane"},
        {mode_selection_script::kZombie, keys::level_num_zombie, 0, "as the scene left it"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + ":" + std::to_string(c.index));
        mode_selection_script::game_mode_number = c.mode;
        Prefs().SetInt(c.key, c.index);
        AnimatedText3* text = Load3();
        // No frame runs after loading, so the statement has to be written during the load.
        // Campaign index 35 has no entry and gives an empty text, while zombie mode leaves the
        // scene's words alone.
        EXPECT_EQ(Shown(), c.shown);
        // The sizes are checked in each case, so all three lists have to be filled whichever mode
        // is played.
        EXPECT_EQ(text->MissionStateMent.size(), AnimatedText3::kCampaignEntries);
        EXPECT_EQ(text->MissionStateMent_arcade.size(), AnimatedText3::kArcadeEntries);
        EXPECT_EQ(text->MissionStateMent_brave.size(), AnimatedText3::kBraveEntries);
        EXPECT_EQ(text->text_desp.get(), Find("Briefing/Text")->GetComponent<Text>());
        Destroy(Find("Briefing"));
        Frames(1);
    }
}

TEST_F(BuiltInStatementTest, ColourTypingPausesForAStrayBracketAndTagsEveryLetter) {
    _ads_manager::deviceCalliber = DeviceCalliber::highDevice;
    mode_selection_script::game_mode_number = mode_selection_script::kZombie;  // keep the text set here
    // Frames longer than a step, so each step takes one frame; the frames until the text
    // is finished count the steps.
    auto type = [this](const std::string& full, std::vector<std::string>& seen) {
        AnimatedText3* text = Load3();
        // Gives the panel a frame for its own start before the test replaces the text, so that
        // start can't interfere with the typing.
        Frames(1);
        text->text_desp->SetText(full);
        text->typewriter_Effect();
        // Twenty frames of 0.03 seconds have to be enough to finish, since the last entry is taken
        // as the final text.
        seen = Watch(20, 0.03f);
        Destroy(Find("Briefing"));
        Frames(1);
        // Becomes the index of the first frame that shows the final text. The tests compare these
        // numbers only with each other, so a fixed delay before the first letter cancels out.
        int frames = 0;
        while (frames < static_cast<int>(seen.size()) && seen[frames] != seen.back()) ++frames;
        return frames;
    };
    std::vector<std::string> plainSeen, straySeen, colourSeen;
    // The baseline: the same five visible letters with no markup, against which the other two runs
    // are measured.
    const int plain = type("a5ok!", plainSeen);
    EXPECT_EQ(plainSeen.back(), "a5ok!");
    // The stray "<" is dropped but the typing waits one step for it.
    EXPECT_EQ(type("a<5ok!", straySeen), plain + 1);
    EXPECT_EQ(straySeen.back(), "a5ok!");
    // A coloured run: one tag per letter, one more step after the run.
    EXPECT_EQ(type("a5<color=#ff0000>ok</color>!", colourSeen), plain + 1);
    // Each letter carries its own closed tag, so the text is well-formed markup after every step
    // and not only once the run is complete.
    const std::string o = "<color=#ff0000>o</color>", k = "<color=#ff0000>k</color>";
    EXPECT_EQ(colourSeen.back(), "a5" + o + k + "!");
    // The coloured letters appear one at a time, never as a bare tag.
    std::vector<std::string> distinct;
    // Folds repeated frames together, which leaves the order of the different texts.
    for (const std::string& s : colourSeen)
        if (distinct.empty() || distinct.back() != s) distinct.push_back(s);
    const std::vector<std::string> tail = {"a5", "a5" + o, "a5" + o + k, "a5" + o + k + "!"};
    // Without enough entries the iterator below would start before the beginning. Only the last
    // four texts are compared, so whatever came before "a5" doesn't matter.
    ASSERT_GE(distinct.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(distinct.end() - tail.size(), distinct.end()), tail);
}

TEST_F(BuiltInStatementTest, CutOffTagsAndTheTiersFinishAsAPlayerWouldExpect) {
    // In the first case the missing end tag is made up, so h and i are each coloured. In the
    // second the tag never reaches its closing bracket, so all from "<" on is dropped. The third
    // loses only the stray bracket and keeps both bytes of the é.
    struct Case {
        DeviceCalliber tier;
        std::string text;
        std::string finished;
    } cases[] = {
        {DeviceCalliber::highDevice, "x<color=#00ff00>hi", "x<color=#00ff00>h</color><color=#00ff00>i</color>"},
        {DeviceCalliber::highDevice, "x<color=#00", "x"},
        {DeviceCalliber::highDevice, "caf\xC3\xA9<", "caf\xC3\xA9"},
        {DeviceCalliber::lowDevice, "a<color=#00ff00>b</color>", "a<color=#00ff00>b</color>"},  // left whole
    };
    mode_selection_script::game_mode_number = mode_selection_script::kZombie;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The tier is set before the panel loads, so loading and typing both run under it.
        _ads_manager::deviceCalliber = c.tier;
        AnimatedText3* text = Load3();
        Frames(1);
        text->text_desp->SetText(c.text);
        text->typewriter_Effect();
        // One second is more than any of these short texts needs, so only the finished state is
        // compared, not the steps.
        Advance(1.0f);
        EXPECT_EQ(Shown(), c.finished);
        Destroy(Find("Briefing"));
        Frames(1);
    }
}

}  // namespace
}  // namespace sniper::test
