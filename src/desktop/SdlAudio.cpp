/*
 * Plays each clip the audio service starts as a decaying sine note. The voice hook calls Start,
 * which shapes a note with NoteFor and appends it to the shared list. SDL's audio thread enters
 * through Callback, which has Mix sum the list into the output buffer and drop finished notes. The
 * mutex guards the list and the gain that Update sets from the listener's pause state.
 */
#include "desktop/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include <SDL2/SDL.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioService.h"
#include "platform/engine/Engine.h"

namespace sniper::desktop {

SdlAudio::SdlAudio(Engine& engine) : engine_(engine) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    SDL_AudioSpec want{}, have{};
    want.freq = rate_;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    // With no format changes allowed, SDL converts for the hardware itself, so Mix can rely on
    // mono floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    rate_ = have.freq;
    if (AudioService* audio = engine_.GetService<AudioService>())
        audio->SetVoiceHook([this](const AudioClip& clip, float volume, float pitch) { Start(clip, volume, pitch); });
    // SDL opens a device paused, so the callback first runs here, after the rate is settled.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    // The hook captures this object, so it is cleared before the members go; closing the device
    // then stops the callback.
    if (AudioService* audio = engine_.GetService<AudioService>()) audio->SetVoiceHook(nullptr);
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudio::Update() {
    const AudioService* audio = engine_.GetService<AudioService>();
    const float gain = !audio ? 1.0f : audio->listenerPaused() ? 0.0f : 1.0f;
    std::lock_guard lock(mutex_);
    gain_ = gain;
}

SdlAudio::Note SdlAudio::NoteFor(const AudioClip& clip, float volume, float pitch, int rate) {
    Note n;
    const float p = pitch > 0.01f ? pitch : 1.0f;
    n.frequency = clip.tone > 0 ? clip.tone * p : 0.0f;
    n.volume = std::clamp(volume, 0.0f, 1.0f);
    // A 1 s clip at pitch 2 would last 0.5 s and is cut to 0.35 s, about 16800 samples at 48000
    // Hz.
    const float seconds = std::min(clip.length / p, kNoteSeconds);
    n.samples = static_cast<std::int64_t>(std::max(seconds, 0.0f) * static_cast<float>(rate));
    return n;
}

void SdlAudio::Start(const AudioClip& clip, float volume, float pitch) {
    const AudioService* audio = engine_.GetService<AudioService>();
    Note note = NoteFor(clip, volume * (audio ? audio->listenerVolume() : 1.0f), pitch, rate_);
    if (note.frequency <= 0 || note.volume <= 0 || note.samples <= 0) return;
    std::lock_guard lock(mutex_);
    // Notes are appended in starting order, so the front one is the oldest.
    if (static_cast<int>(notes_.size()) >= kMaxVoices) notes_.erase(notes_.begin());
    notes_.push_back(note);
}

void SdlAudio::Mix(std::vector<Note>& notes, float gain, float* out, int count, int rate) {
    constexpr float kTwoPi = 6.2831853f;
    std::fill(out, out + count, 0.0f);
    for (Note& n : notes) {
        for (int i = 0; i < count && n.played < n.samples; ++i, ++n.played) {
            const float t = static_cast<float>(n.played) / static_cast<float>(rate);
            // Falls from 1 to 0 over the note and is squared below, so halfway through the note
            // sounds at a quarter of its volume.
            const float left = 1.0f - static_cast<float>(n.played) / static_cast<float>(n.samples);
            const float attack = std::min(1.0f, t * 200.0f);  // 5 ms, no click at the start
            out[i] += 0.25f * n.volume * attack * left * left * std::sin(kTwoPi * n.frequency * t);
        }
    }
    std::erase_if(notes, [](const Note& n) { return n.played >= n.samples; });
    for (int i = 0; i < count; ++i) out[i] = std::clamp(out[i] * gain, -1.0f, 1.0f);
}

void SdlAudio::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    std::lock_guard lock(audio->mutex_);
    Mix(audio->notes_, audio->gain_, reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)), audio->rate_);
}

}  // namespace sniper::desktop
