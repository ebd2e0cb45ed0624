/*
 * Plays one main clip and any number of layered one-shots as voices that only count time. Play and
 * PlayOneShot pass through Start, add a voice and report it to the audio service, which then calls
 * Advance at frame end. Pause flag and pitch are shared by all voices of the source.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioService.h"
#include "platform/time/Time.h"

SNIPER_COMPONENT(sniper::AudioSource)

namespace sniper {

namespace {
// Accumulated frame steps fall a hair short of round lengths (60 × 1/60 s).
constexpr double kEndTolerance = 1e-5;
}  // namespace

AudioService* AudioSource::Start(const AudioClipRef& what) {
    AudioService* audio = AudioService::Current();
    if (!audio || !what || !IsActiveAndEnabled()) return nullptr;
    // Starting anything lifts the pause for the whole source, so a one-shot also resumes a paused
    // main clip.
    paused_ = false;
    return audio;
}

void AudioSource::Play() {
    AudioService* audio = Start(clip);
    if (!audio) return;
    main_ = Voice{clip, 0.0, 1.0f, Time::frameCount()};
    audio->OnVoiceStarted(*this, *clip, effectiveVolume());
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    AudioService* audio = Start(oneShot);
    if (!audio) return;
    oneShots_.push_back(Voice{oneShot, 0.0, std::max(0.0f, volumeScale), Time::frameCount()});
    audio->OnVoiceStarted(*this, *oneShot, effectiveVolume() * oneShots_.back().volumeScale);
}

void AudioSource::Stop() {
    main_.reset();
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (main_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return !paused_ && (main_ || !oneShots_.empty()); }

float AudioSource::time() const { return main_ ? static_cast<float>(main_->time) : 0.0f; }

void AudioSource::SetTime(float seconds) {
    if (main_) main_->time = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(main_->clip.length()));
}

float AudioSource::effectiveVolume() const {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * AudioListener::volume();
}

bool AudioSource::AdvanceVoice(Voice& voice, double step, std::int64_t frame, bool loops) const {
    // The service advances at frame end, so without this a new voice would be charged for a step
    // that began before it did.
    if (voice.startFrame == frame) return true;
    voice.time += step;
    double length = voice.clip.length();
    // A 1 s clip whose 60 steps sum to 0.999999 ends on that frame, not one later.
    if (voice.time + kEndTolerance < length) return true;
    if (!loops) return false;
    // Keeps the overshoot: 1.05 s into a 1 s loop continues at 0.05. Length 0 is split off because
    // fmod by zero gives NaN.
    voice.time = length > 0.0 ? std::fmod(voice.time, length) : 0.0;
    return true;
}

void AudioSource::Advance(double realDt, std::int64_t frame) {
    if (paused_) return;
    // A negative pitch plays forward: -2 advances like 2.
    double step = realDt * std::abs(pitch);
    if (main_ && !AdvanceVoice(*main_, step, frame, loop)) main_.reset();
    std::erase_if(oneShots_, [&](Voice& v) { return !AdvanceVoice(v, step, frame, false); });
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace sniper
