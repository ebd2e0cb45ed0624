// The mission cue player: each cue on its source, the random picks, the delayed stings,
// the layered click, the two music tracks and the listener's pause; volumes untouched.
#include <set>

#include <gtest/gtest.h>

#include "core/StoredKeys.h"
#include "mission/SoundControllerGamePlay.h"
#include "platform/audio/AudioListener.h"
#include "support/GameFixture.h"

namespace sniper {
namespace {

// A small scene with one source for all cues and one for each music track. The main track plays on
// waking and the suspense track waits to be started. Most cues have several clips, so that a
// random pick has something to choose from.
const char* kSounds = R"(
name: Sounds
children:
  - name: SFX
    components: [ { AudioSource: { playOnAwake: false } } ]
  - name: Music
    components: [ { AudioSource: { clip: music_main, loop: true, playOnAwake: true } } ]
  - name: Suspense
    components: [ { AudioSource: { clip: music_suspense, loop: true, playOnAwake: false } } ]
components:
  - SoundControllerGamePlay:
      audioSource: SFX#AudioSource
      buttonClick: ui_click
      levelFailed: level_failed
      levelComplete: [level_complete_1, level_complete_2]
      levelComplete_panel_animation_sound: complete_panel_whoosh
      levelStart: [level_start_1, level_start_2]
      upgradeGunsWarning: [upgrade_guns_warning_1, upgrade_guns_warning_2]
      missShot: [miss_shot_1, miss_shot_2]
      killShot: [kill_shot_1, kill_shot_2, kill_shot_3]
      enemyAttack: [enemy_attack_1, enemy_attack_2]
      explosion: explosion
      upgradedSound: gun_upgraded
      game_main_music: Music#AudioSource
      game_music_suspense: Suspense#AudioSource
)";

// Loads the scene above for each test and keeps plain pointers into it. They do not own the
// components and hold only while those objects live.
class SoundControllerGamePlayTest : public test::GameFixture {
protected:
    void SetUp() override {
        Load(kSounds);
        // The controller publishes itself while the scene loads, so the instance can be read
        // before any frame has run.
        sounds = SoundControllerGamePlay::instance.get();
        sfx = Find("Sounds/SFX")->GetComponent<AudioSource>();
        music = Find("Sounds/Music")->GetComponent<AudioSource>();
        suspense = Find("Sounds/Suspense")->GetComponent<AudioSource>();
        // The main music starts by itself on waking. Its start is let through and then cleared, so
        // the trace holds only the sounds a test asks for.
        Frames(1);
        trace.Clear();
    }
    /// Clips started on the cue source, in order.
    std::vector<std::string> Cues() {
        std::vector<std::string> out;
        for (const auto* e : trace.Find("sound", {{"source", "Sounds/SFX"}})) out.push_back(e->FieldText("clip"));
        return out;
    }
    SoundControllerGamePlay* sounds = nullptr;
    AudioSource *sfx = nullptr, *music = nullptr, *suspense = nullptr;
};

TEST_F(SoundControllerGamePlayTest, PublishesItselfWhenItWakes) {
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(sounds->gameObject()->name(), "Sounds");
}

struct CueCase {
    // The method's name as the controller registers it. It also becomes the name of the test case.
    const char* operation;
    std::set<std::string> clips;  // the clip played is one of these
};
void PrintTo(const CueCase& c, std::ostream* os) { *os << c.operation; }

class CueTest : public SoundControllerGamePlayTest, public ::testing::WithParamInterface<CueCase> {};

// Calls the cue by name, the way scene wiring does. The source's own clip must change to the cue,
// which sets these cues apart from the layered click.
TEST_P(CueTest, PlaysItsClipOnTheCueSource) {
    const CueCase& c = GetParam();
    sounds->CallMethod(c.operation);
    auto cues = Cues();
    ASSERT_EQ(cues.size(), 1u) << c.operation;
    EXPECT_TRUE(c.clips.count(cues[0])) << c.operation << " played " << cues[0];
    EXPECT_EQ(sfx->clip.name(), cues[0]);
    EXPECT_TRUE(sfx->isPlaying());
}

// The last argument names each case after its operation. GoogleTest accepts only letters, digits
// and underscores there, and the method names fit.
INSTANTIATE_TEST_SUITE_P(
    Cues, CueTest,
    ::testing::Values(CueCase{"playLevelStart", {"level_start_1", "level_start_2"}},
                      CueCase{"playLevelFailed", {"level_failed"}},
                      CueCase{"playLevelComplete", {"level_complete_1", "level_complete_2"}},
                      CueCase{"playLevelComplete_animation_sound", {"complete_panel_whoosh"}},
                      CueCase{"playUpgradeGunsWarning", {"upgrade_guns_warning_1", "upgrade_guns_warning_2"}},
                      CueCase{"playEnemyAttack", {"enemy_attack_1", "enemy_attack_2"}},
                      CueCase{"PlayExplosionSound", {"explosion"}},
                      CueCase{"PlayUpgradedGunSound", {"gun_upgraded"}}),
    [](const auto& info) { return std::string(info.param.operation); });

TEST_F(SoundControllerGamePlayTest, RandomCuesDrawEveryClipOfTheirList) {
    std::set<std::string> heard;
    // KillShotNow plays without the sting's delay, so all sixty draws happen in one frame. With an
    // even pick among three clips, the chance that some clip is never drawn is below one in a
    // billion.
    for (int i = 0; i < 60; ++i) sounds->KillShotNow();
    for (const auto& c : Cues()) heard.insert(c);
    EXPECT_EQ(heard, (std::set<std::string>{"kill_shot_1", "kill_shot_2", "kill_shot_3"}));
}

TEST_F(SoundControllerGamePlayTest, KillAndMissStingsLandSevenTenthsOfASecondLater) {
    sounds->playKillShot();
    // Checks on both sides of the delay: silent at 0.65 s, played by 0.75 s. Searching for the
    // prefix at position 0 accepts whichever clip of the list was drawn.
    Advance(0.65f);
    EXPECT_TRUE(Cues().empty());
    Advance(0.1f);
    ASSERT_EQ(Cues().size(), 1u);
    EXPECT_EQ(Cues()[0].rfind("kill_shot_", 0), 0u);

    trace.Clear();
    sounds->playMissShot();
    Advance(0.65f);
    EXPECT_TRUE(Cues().empty());
    Advance(0.1f);
    ASSERT_EQ(Cues().size(), 1u);
    EXPECT_EQ(Cues()[0].rfind("miss_shot_", 0), 0u);
}

// The kill sting is due at 0.7 s and the failure cue comes at 0.3 s, so by 0.9 s both have played,
// the failure first. Playing another cue does not cancel a pending sting.
TEST_F(SoundControllerGamePlayTest, AKillJustBeforeAFailureSoundsAfterIt) {
    sounds->playKillShot();
    Advance(0.3f);
    sounds->playLevelFailed();
    Advance(0.6f);
    auto cues = Cues();
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[0], "level_failed");
    EXPECT_EQ(cues[1].rfind("kill_shot_", 0), 0u);
    EXPECT_EQ(sfx->clip.name(), cues[1]);  // the kill cue replaced the failure cue
}

TEST_F(SoundControllerGamePlayTest, TheClickIsLayeredOverAPlayingCue) {
    sounds->playLevelFailed();
    Advance(0.5f);
    // The position is kept to prove that the click neither restarts the failure cue nor replaces
    // it. After the click the clip and the position are unchanged, and the cue then plays on.
    float into = sfx->time();
    sounds->PlayClickSound();
    EXPECT_EQ(sfx->clip.name(), "level_failed");
    EXPECT_FLOAT_EQ(sfx->time(), into);
    Advance(0.3f);
    EXPECT_TRUE(sfx->isPlaying());
    EXPECT_GT(sfx->time(), into);
    EXPECT_EQ(trace.Count("sound", {{"source", "Sounds/SFX"}, {"clip", "ui_click"}}), 1u);
}

// The call may come with every shot, so it must do nothing once the suspense track is running. An
// unchanged position and a single recorded start show that the track was not restarted.
TEST_F(SoundControllerGamePlayTest, ShootingSwapsTheMainMusicForTheSuspenseTrackOnce) {
    ASSERT_TRUE(music->isPlaying());
    sounds->suspense_music();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(suspense->isPlaying());
    Advance(1.0f);
    float into = suspense->time();
    sounds->suspense_music();  // the next shot: the track carries on
    EXPECT_FLOAT_EQ(suspense->time(), into);
    EXPECT_EQ(trace.Count("sound", {{"source", "Sounds/Suspense"}}), 1u);

    // Stops whichever track is running, so it works both before and after the swap.
    sounds->StopBackgroundSounds();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(suspense->isPlaying());
}

// The pause belongs to the listener and not to single sources, so it silences everything at once
// and would outlast the panel that set it. Activating the controller again clears it.
TEST_F(SoundControllerGamePlayTest, PauseAndResumeGoThroughTheListenerAndActivationResumes) {
    sounds->PauseAllSounds();
    EXPECT_TRUE(AudioListener::pause());
    sounds->ResumeAllSounds();
    EXPECT_FALSE(AudioListener::pause());

    sounds->PauseAllSounds();  // a panel paused the audio...
    sounds->gameObject()->SetActive(false);
    sounds->gameObject()->SetActive(true);  // ...and the controller coming back lifts it
    EXPECT_FALSE(AudioListener::pause());
}

TEST_F(SoundControllerGamePlayTest, TheSoundSettingReachesEveryCueThroughTheListener) {
    // The menu applies the stored "sound" to the listener; cues never override it.
    Prefs().SetFloat(keys::sound, 0.5f);
    AudioListener::SetVolume(Prefs().GetFloat(keys::sound));
    sounds->playLevelStart();
    sounds->PlayClickSound();
    sounds->PauseAllSounds();
    sounds->ResumeAllSounds();
    sounds->suspense_music();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.5f);
    // What is heard is the source's volume times the listener's, here 1.0 times 0.5. The source
    // must stay at 1, or the setting would be applied twice.
    EXPECT_FLOAT_EQ(sfx->effectiveVolume(), 0.5f);
    EXPECT_FLOAT_EQ(sfx->volume, 1.0f);

    AudioListener::SetVolume(0.0f);  // sound off: cues still run (and are reported), unheard
    // Even at volume 0 the cue is started and becomes the source's clip, so the controller does
    // not skip its work when the sound is off.
    sounds->PlayExplosionSound();
    EXPECT_EQ(sfx->clip.name(), "explosion");
    EXPECT_FLOAT_EQ(sfx->effectiveVolume(), 0.0f);
}

// The second controller has no sources and no clips, and on waking it takes over the static
// instance. Each call must therefore cope with a missing source, a missing clip or an empty list.
TEST_F(SoundControllerGamePlayTest, WithoutSourcesOrClipsEveryCallDoesNothing) {
    Load("name: Bare\ncomponents: [ { SoundControllerGamePlay: {} } ]\n");
    auto* bare = SoundControllerGamePlay::instance.get();
    ASSERT_NE(bare, sounds);
    for (const char* op : {"PlayClickSound", "playLevelStart", "playLevelFailed", "playLevelComplete",
                           "playLevelComplete_animation_sound", "playUpgradeGunsWarning", "playKillShot",
                           "playMissShot", "playEnemyAttack", "suspense_music", "StopBackgroundSounds",
                           "PlayExplosionSound", "PlayUpgradedGunSound"})
        bare->CallMethod(op);
    // The kill and miss stings act only after 0.7 s, so without this wait their delayed part would
    // not be tested.
    Advance(1.0f);
    EXPECT_EQ(trace.Count("sound"), 0u);
}

// After the start cue ends, the source still holds its clip. A miss with nothing to pick must not
// simply press play, or the old start cue would sound again. The final second covers the sting's
// delay.
TEST_F(SoundControllerGamePlayTest, AnEmptyMissListLeavesTheLastCueAlone) {
    sounds->missShot.clear();
    sounds->playLevelStart();
    Advance(3.0f);  // the start cue has ended
    trace.Clear();
    sounds->playMissShot();
    Advance(1.0f);
    EXPECT_TRUE(Cues().empty());
}

}  // namespace
}  // namespace sniper
