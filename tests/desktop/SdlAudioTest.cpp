// The client's notes: a clip's tone at its pitch, short, as loud as the game's volumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/SdlAudio.h"
#include "platform/audio/AudioClip.h"

namespace sniper::desktop {
namespace {

constexpr int kRate = 8000;

float Peak(std::vector<SdlAudio::Note> notes, float gain, int count) {
    std::vector<float> out(count);
    SdlAudio::Mix(notes, gain, out.data(), count, kRate);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::abs(v));
    return peak;
}

TEST(SdlAudioTest, AClipPlaysItsToneAtItsPitchForAShortNote) {
    const AudioClip shot{"shot", 1.2f, 110};
    const auto n = SdlAudio::NoteFor(shot, 0.5f, 2.0f, kRate);
    EXPECT_FLOAT_EQ(n.frequency, 220);
    EXPECT_EQ(n.samples, static_cast<std::int64_t>(SdlAudio::kNoteSeconds * kRate));  // capped
    const AudioClip click{"click", 0.1f, 1200};
    EXPECT_EQ(SdlAudio::NoteFor(click, 1, 1, kRate).samples, 800);  // shorter clips keep their length
    EXPECT_EQ(SdlAudio::NoteFor(AudioClip{"quiet", 1, 0}, 1, 1, kRate).frequency, 0);  // no tone: silent
}

TEST(SdlAudioTest, NotesFollowTheVolumesAndEnd) {
    const AudioClip tone{"t", 0.2f, 440};
    const float loud = Peak({SdlAudio::NoteFor(tone, 1, 1, kRate)}, 1, 400);
    EXPECT_GT(loud, 0.1f);
    EXPECT_NEAR(Peak({SdlAudio::NoteFor(tone, 0.5f, 1, kRate)}, 1, 400), loud * 0.5f, loud * 0.05f);
    EXPECT_EQ(Peak({SdlAudio::NoteFor(tone, 1, 1, kRate)}, 0, 400), 0);  // the listener is paused

    std::vector<SdlAudio::Note> notes{SdlAudio::NoteFor(tone, 1, 1, kRate)};
    std::vector<float> out(kRate);
    SdlAudio::Mix(notes, 1, out.data(), kRate, kRate);
    EXPECT_TRUE(notes.empty());  // played out and dropped
    EXPECT_EQ(out.back(), 0);
}

}  // namespace
}  // namespace sniper::desktop
