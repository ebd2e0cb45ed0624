/*
 * Loads a small scene whose panel component lists two of its three AudioSources with a null slot
 * between them, then checks that DisableCompleteSounds stops the listed ones and leaves the third
 * playing.
 */
#include <gtest/gtest.h>

#include "mission/SoundManagerForCompletePanel.h"
#include "support/GameFixture.h"

namespace sniper {
namespace {

using SoundManagerForCompletePanelTest = test::GameFixture;

TEST_F(SoundManagerForCompletePanelTest, StopsEveryPanelSourceAndSkipsTheEmptySlots) {
    Load(R"(
name: CompletePanel
children:
  - name: Score
    components: [ { AudioSource: { clip: music_main, loop: true } } ]
  - name: Coins
    components: [ { AudioSource: { clip: kill_shot_1 } } ]
  - name: Other
    components: [ { AudioSource: { clip: music_suspense, loop: true } } ]
components:
  - SoundManagerForCompletePanel: { audioSources: [Score#AudioSource, null, Coins#AudioSource] }
)");
    Frames(1);
    auto* panel = SoundManagerForCompletePanel::ins.get();
    ASSERT_NE(panel, nullptr);
    auto source = [&](const char* n) { return Find(std::string("CompletePanel/") + n)->GetComponent<AudioSource>(); };
    // Score must be heard playing first, or the later EXPECT_FALSE would also pass for a source
    // that had never started.
    ASSERT_TRUE(source("Score")->isPlaying());
    panel->DisableCompleteSounds();
    EXPECT_FALSE(source("Score")->isPlaying());
    EXPECT_FALSE(source("Coins")->isPlaying());
    EXPECT_TRUE(source("Other")->isPlaying());  // not one of the panel's
}

}  // namespace
}  // namespace sniper
