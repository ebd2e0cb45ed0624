/*
 * Tests a single AudioSource from start to stop: how long it plays, what it reports, and how
 * pausing, looping, one-shots, disabling and loading from content affect it. The tests start a
 * source, step the engine frame by frame, and then read the source's state, the trace's "sound"
 * events or the service's count of active sources. Expected values are frame counts at 60 fps, so
 * a clip's length in seconds times 60 gives the number to expect. The last test builds its own
 * engine to cover a missing audio service.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioFixture.h"

namespace sniper {
namespace {

using AudioSourceTest = AudioFixture;

// zoom_in is 0.3 s long (18 frames at 60 fps), shot 1.2 s (72 frames), click 0.15 s.

TEST_F(AudioSourceTest, PlayReportsTheSoundAndPlaysForExactlyTheClipLength) {
    GameObject* rig = CreateGameObject("Rig");
    auto* source = CreateGameObject("Muzzle", rig->transform())->AddComponent<AudioSource>();
    source->clip = AudioClipRef::Named("shot");
    source->Play();

    // The event names the source by its path from the root object, so a child appears as
    // "Rig/Muzzle".
    ASSERT_EQ(trace.Count("sound", {{"source", "Rig/Muzzle"}, {"clip", "shot"}}), 1u);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(FramesUntilStopped(source), 72);
    EXPECT_EQ(source->time(), 0.0f);
    // A source that ran out has also left the service's active list, without a call to Stop.
    EXPECT_EQ(engine.GetService<AudioService>()->activeSourceCount(), 0u);
}

// One playback rate to try, with the number of frames the 18-frame zoom_in clip should then last.
struct RateCase {
    float timeScale;
    float pitch;
    int frames;
};

class AudioRateTest : public AudioFixture, public ::testing::WithParamInterface<RateCase> {};

// The expected count is 18 divided by the pitch: pitch 2 gives 9 and pitch 0.5 gives 36. The time
// scale plays no part, so even a scale of 0, which would freeze game time, still gives 18.
TEST_P(AudioRateTest, PlaybackRunsInRealTimeAtThePitchRate) {
    engine.SetTimeScale(GetParam().timeScale);
    AudioSource* source = MakeSource("Scope", "zoom_in");
    source->pitch = GetParam().pitch;
    source->Play();
    EXPECT_EQ(FramesUntilStopped(source), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(TimeScalesAndPitches, AudioRateTest,
                         ::testing::Values(RateCase{1.0f, 1.0f, 18}, RateCase{0.0f, 1.0f, 18},
                                           RateCase{0.2f, 1.0f, 18}, RateCase{1.0f, 2.0f, 9},
                                           RateCase{1.0f, 0.5f, 36}));

TEST_F(AudioSourceTest, OneShotIsLayeredOnTopWithoutReplacingTheClip) {
    AudioSource* source = MakeSource("Hud", "shot");
    source->Play();
    Frames(60);
    // The shot has 12 of its 72 frames left here, so stepping 12 frames ends both it and the
    // 9-frame click.
    source->PlayOneShot(AudioClipRef::Named("click"), 0.5f);

    EXPECT_EQ(trace.Count("sound", {{"source", "Hud"}, {"clip", "click"}}), 1u);
    EXPECT_EQ(source->clip.name(), "shot");
    Frames(12);  // the shot has ended, the click (9 frames) too
    EXPECT_FALSE(source->isPlaying());

    source->PlayOneShot(AudioClipRef::Named("click"));
    EXPECT_TRUE(source->isPlaying()) << "a lone one-shot plays the source";
    // The count is the click's own 9 frames: the shot that is still set as the clip does not start
    // again or lengthen it.
    EXPECT_EQ(FramesUntilStopped(source), 9);
}

TEST_F(AudioSourceTest, PlayAgainRestartsWithTheNewClip) {
    AudioSource* source = MakeSource("Hud", "shot");
    source->Play();
    Frames(30);
    // The new clip is 18 frames long while the old one had 42 left, so the count below tells a
    // restart from a continuation.
    source->clip = AudioClipRef::Named("zoom_in");
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_EQ(FramesUntilStopped(source), 18);
    EXPECT_EQ(trace.Count("sound"), 2u);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAroundUntilStopped) {
    AudioSource* source = MakeSource("Music", "click");
    source->loop = true;
    source->Play();
    Frames(100);
    EXPECT_TRUE(source->isPlaying());
    // 100 frames are 11 passes of 9 frames and one frame more, so the position has to wrap to stay
    // below the clip's 0.15 s.
    EXPECT_LT(source->time(), 0.15f);
    EXPECT_EQ(trace.Count("sound"), 1u) << "a loop is one start";

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndUnPauseGoesOn) {
    AudioSource* source = MakeSource("Voice", "shot");
    source->Play();
    Frames(30);
    source->Pause();
    float held = source->time();
    Frames(200);
    // A paused source counts as not playing, unlike one held by the listener's pause, which still
    // reports that it plays.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    EXPECT_EQ(source->time(), held);

    source->UnPause();
    // 30 of 72 frames were played before the pause, so 42 are left.
    EXPECT_EQ(FramesUntilStopped(source), 42);
}

TEST_F(AudioSourceTest, OnlyAnActiveEnabledSourcePlaysAndSwitchingItOffStopsIt) {
    AudioSource* disabled = MakeSource("Disabled", "shot");
    disabled->SetEnabled(false);
    disabled->Play();
    AudioSource* playing = MakeSource("Playing", "shot");
    playing->Play();
    AudioSource* destroyed = MakeSource("Destroyed", "shot");
    destroyed->Play();

    // Switching off the game object, not the component, has to stop the source as well.
    playing->gameObject()->SetActive(false);
    Destroy(destroyed->gameObject());
    // Destruction is given a frame to take effect. From here on the destroyed source is judged by
    // the service's count and not through its pointer.
    Frames(1);

    EXPECT_EQ(trace.Count("sound", {{"source", "Disabled"}}), 0u);
    EXPECT_FALSE(disabled->isPlaying());
    EXPECT_FALSE(playing->isPlaying());
    EXPECT_EQ(engine.GetService<AudioService>()->activeSourceCount(), 0u);
}

TEST_F(AudioSourceTest, SourceFromContentPlaysOnAwakeUnlessTold) {
    std::vector<ContentError> errors;
    GameObject* root = engine.content().LoadObjectFromText(R"(
name: Level
children:
  - name: Music
    components:
      - AudioSource: { clip: start, loop: true, volume: 0.4 }
  - name: Cue
    components:
      - AudioSource: { clip: win, playOnAwake: false }
)", nullptr, &errors);
    ASSERT_TRUE(root) << (errors.empty() ? "" : errors.front().ToString());

    // No frame has been stepped yet, so the sound started during the load itself. Music doesn't
    // set playOnAwake, which shows that it is on by default.
    EXPECT_EQ(trace.Count("sound", {{"source", "Level/Music"}, {"clip", "start"}}), 1u);
    EXPECT_TRUE(root->transform()->Find("Music")->gameObject()->GetComponent<AudioSource>()->isPlaying());
    auto* cue = root->transform()->Find("Cue")->gameObject()->GetComponent<AudioSource>();
    EXPECT_FALSE(cue->isPlaying());
    EXPECT_EQ(cue->clip.name(), "win");
}

TEST_F(AudioSourceTest, VoiceHookHearsTheVolumeAfterListenerAndMute) {
    std::vector<float> heard;
    // The lambda fills heard by reference, so heard has to outlive the plays below.
    engine.GetService<AudioService>()->SetVoiceHook(
        [&](const AudioClip& clip, float volume, float) { heard.push_back(volume); });
    AudioListener::SetVolume(0.5f);
    AudioSource* source = MakeSource("Hud", "click");
    source->volume = 0.8f;
    source->Play();
    source->PlayOneShot(source->clip, 0.5f);
    source->mute = true;
    source->Play();
    ASSERT_EQ(heard.size(), 3u);
    // 0.8 for the source times 0.5 for the listener gives 0.4; the one-shot's own 0.5 halves that
    // to 0.2. A muted play still reaches the hook, with volume 0.
    EXPECT_FLOAT_EQ(heard[0], 0.4f);
    EXPECT_FLOAT_EQ(heard[1], 0.2f);
    EXPECT_EQ(heard[2], 0.0f);
}

TEST(AudioWithoutServiceTest, SourcesStaySilentWithoutTheAudioService) {
    EngineOptions options;
    options.contentDir = SNIPER_CONTENT_DIR;
    Engine engine(std::move(options));
    TraceRecorder trace(engine.trace());
    auto* source = CreateGameObject("Hud")->AddComponent<AudioSource>();
    source->clip = AudioClipRef::Named("click");
    source->Play();
    AudioListener::SetPause(true);
    EXPECT_FALSE(source->isPlaying());
    // With no service to hold it, the pause set above is dropped and the getter gives its default.
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_EQ(trace.Count("sound") + trace.Count("listener"), 0u);
}

}  // namespace
}  // namespace sniper
