#pragma once
// The audio service: the listener's state and the sources that are playing, advanced at
// each frame's end by the frame's real step (unless the listener is paused). There is no
// sound device; a front end that can make sound installs a voice hook.

#include <functional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"
#include "platform/object/Ref.h"

namespace sniper {

class AudioSource;

class AudioService : public Subsystem {
public:
    /// Told of every clip that starts: the clip, the volume heard (0 to 1) and the pitch.
    using VoiceHook = std::function<void(const AudioClip& clip, float volume, float pitch)>;

    explicit AudioService(Engine& engine) : engine_(engine) {}
    /// The current engine's audio service, or nullptr.
    static AudioService* Current();

    float listenerVolume() const { return volume_; }
    void SetListenerVolume(float volume);
    bool listenerPaused() const { return paused_; }
    void SetListenerPaused(bool paused);
    void SetVoiceHook(VoiceHook hook) { hook_ = std::move(hook); }
    /// Sources currently advanced each frame (playing or paused).
    std::size_t activeSourceCount() const { return sources_.size(); }

    /// A source started `clip` at `volume` (called by AudioSource): reported and tracked.
    void OnVoiceStarted(AudioSource& source, const AudioClip& clip, float volume);

    void OnFrameEnd() override;

private:
    void ReportListener();

    Engine& engine_;
    std::vector<Ref<AudioSource>> sources_;
    float volume_ = 1.0f;
    bool paused_ = false;
    VoiceHook hook_;
};

/// Adds the audio service to `engine`.
void InstallAudio(Engine& engine);

}  // namespace sniper
