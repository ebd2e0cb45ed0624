/*
 * Tests the pause and volume shared by all sources through AudioListener. One test steps frames to
 * show that playback positions hold during a pause and go on after it; the other reads the trace
 * to see which calls were reported.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioFixture.h"

namespace sniper {
namespace {

using AudioListenerTest = AudioFixture;

TEST_F(AudioListenerTest, PauseFreezesEverySourceUntilCleared) {
    AudioSource* music = MakeSource("Music", "shot");
    music->Play();
    Frames(30);
    AudioListener::SetPause(true);
    AudioSource* cue = MakeSource("Cue", "zoom_in");
    cue->Play();  // started while paused: waits for the listener
    Frames(300);
    // 30 frames at 60 fps make 0.5 s; the 300 paused frames add nothing.
    EXPECT_FLOAT_EQ(music->time(), 0.5f);
    EXPECT_EQ(cue->time(), 0.0f);
    EXPECT_TRUE(music->isPlaying());

    AudioListener::SetPause(false);
    EXPECT_EQ(FramesUntilStopped(cue), 18);
    // 30 of the shot's 72 frames were played before the pause, and waiting for the cue used 18
    // more.
    EXPECT_EQ(FramesUntilStopped(music), 42 - 18);
}

TEST_F(AudioListenerTest, ChangesAreReportedOnceAndVolumeIsClamped) {
    AudioListener::SetVolume(0.0f);
    AudioListener::SetVolume(0.0f);
    AudioListener::SetVolume(1.5f);
    AudioListener::SetPause(true);
    AudioListener::SetPause(true);

    auto events = trace.Find("listener");
    // Five calls leave three events, as repeating the current value reports nothing.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]->FieldText("volume"), "0");
    EXPECT_EQ(events[1]->FieldText("volume"), "1");
    EXPECT_EQ(events[2]->FieldText("paused"), "true");
    EXPECT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_TRUE(AudioListener::pause());
}

}  // namespace
}  // namespace sniper
