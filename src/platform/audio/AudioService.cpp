/*
 * Holds the listener's volume and pause flag and drives the sources that have something to play. A
 * source enters the list when it reports a started voice, is advanced at each frame end, and
 * leaves once it is neither playing nor paused.
 */
#include "platform/audio/AudioService.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"

namespace sniper {

AudioService* AudioService::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetService<AudioService>() : nullptr;
}

void AudioService::SetListenerVolume(float volume) {
    // NaN is caught first: clamp would let it through, and since NaN never equals itself, every
    // later call would report a change.
    volume = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    volume_ = volume;
    ReportListener();
}

void AudioService::SetListenerPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    ReportListener();
}

void AudioService::ReportListener() {
    engine_.trace().Emit("listener", {{"volume", volume_}, {"paused", paused_}});
}

void AudioService::OnVoiceStarted(AudioSource& source, const AudioClip& clip, float volume) {
    // The flag keeps a source from being listed twice, which would advance it twice per frame.
    if (!source.listed_) {
        source.listed_ = true;
        sources_.emplace_back(&source);
    }
    std::string path = source.gameObject() ? source.gameObject()->Path() : std::string();
    engine_.trace().Emit("sound", {{"source", std::move(path)}, {"clip", clip.name}});
    if (hook_) hook_(clip, volume, source.pitch);
}

void AudioService::OnFrameEnd() {
    if (paused_) return;
    const Clock& clock = engine_.clock();
    std::erase_if(sources_, [&](const Ref<AudioSource>& ref) {
        AudioSource* source = ref.get();
        if (!source) return true;
        source->Advance(clock.unscaledDeltaTime, clock.frameCount);
        // A paused source stays listed, or it would not advance again after UnPause.
        bool keep = source->isPlaying() || source->isPaused();
        source->listed_ = keep;
        return !keep;
    });
}

void InstallAudio(Engine& engine) {
    if (!engine.GetService<AudioService>()) engine.AddService(std::make_unique<AudioService>(engine));
}

}  // namespace sniper
