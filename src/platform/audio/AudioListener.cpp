/*
 * Forwards the static volume and pause calls to the current engine's audio service, looked up
 * afresh on each call, so no listener state is held here that could outlive a change of engine.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioService.h"

SNIPER_COMPONENT(sniper::AudioListener)

namespace sniper {

float AudioListener::volume() {
    AudioService* audio = AudioService::Current();
    return audio ? audio->listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (AudioService* audio = AudioService::Current()) audio->SetListenerVolume(volume);
}

bool AudioListener::pause() {
    AudioService* audio = AudioService::Current();
    return audio && audio->listenerPaused();
}

void AudioListener::SetPause(bool paused) {
    if (AudioService* audio = AudioService::Current()) audio->SetListenerPaused(paused);
}

}  // namespace sniper
