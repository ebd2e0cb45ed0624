#pragma once
// A sound emitter on an object. `Play` starts `clip` (replacing what this source was
// playing); `PlayOneShot` layers a clip on top without touching `clip`. Each start is
// reported to the trace ("sound": source path, clip name).
//
// Playback runs in real time, unaffected by the time scale; `pitch` is the playback rate.
// The listener's pause freezes every source. A clip ends once its length has played
// (counted from the frame after it started); a looping clip wraps around. Sources play only
// while active and enabled, stop when disabled, and do nothing without the audio service.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/audio/AudioClipRef.h"
#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class AudioService;

class AudioSource : public Component {
public:
    AudioClipRef clip;        ///< what Play starts
    float volume = 1.0f;      ///< 0 to 1, times the listener's volume
    float pitch = 1.0f;       ///< playback rate (1 normal, 2 twice as fast, 0 holds)
    bool loop = false;        ///< Play repeats the clip until stopped
    bool playOnAwake = true;  ///< Play whenever the source becomes active and enabled
    bool mute = false;        ///< plays (and reports) silently

    void Play();
    /// Plays `oneShot` once on top of whatever plays, at `volumeScale` times `volume`.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1.0f);
    /// Ends the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    /// Something plays (the clip or a one-shot) and the source is not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    /// Position in the playing clip, seconds (0 when none plays).
    float time() const;
    /// Moves the playing clip to `seconds` (clamped to its length).
    void SetTime(float seconds);
    /// What the player hears: volume × listener volume, 0 when muted.
    float effectiveVolume() const;

    /// Advances playback by `realDt` seconds in frame `frame` (called by the audio service).
    void Advance(double realDt, std::int64_t frame);

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(ClassBuilder<AudioSource>& c) {
        c.Field("clip", &AudioSource::clip)
            .Field("volume", &AudioSource::volume)
            .Field("pitch", &AudioSource::pitch)
            .Field("loop", &AudioSource::loop)
            .Field("playOnAwake", &AudioSource::playOnAwake)
            .Field("mute", &AudioSource::mute)
            .Method("Play", &AudioSource::Play)
            .Method("Stop", &AudioSource::Stop)
            .Method("Pause", &AudioSource::Pause)
            .Method("UnPause", &AudioSource::UnPause);
    }

private:
    friend class AudioService;
    struct Voice {
        AudioClipRef clip;
        double time = 0;            // seconds into the clip
        float volumeScale = 1.0f;
        std::int64_t startFrame = 0;  // not advanced in the frame it started
    };
    /// Advances one voice; false once it has ended.
    bool AdvanceVoice(Voice& voice, double step, std::int64_t frame, bool loops) const;
    AudioService* Start(const AudioClipRef& what);

    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
    bool paused_ = false;
    bool listed_ = false;  // in the service's list of sources to advance
};

}  // namespace sniper
