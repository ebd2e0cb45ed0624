#pragma once
// An engine reading the game's content directory, with the audio service and a recorder.

#include <gtest/gtest.h>

#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"

namespace sniper {

class AudioFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    AudioFixture() : engine(Options()), trace(engine.trace()) { InstallAudio(engine); }

    static EngineOptions Options() {
        EngineOptions options;
        options.contentDir = SNIPER_CONTENT_DIR;
        return options;
    }

    /// A source named `name` holding clip `clipName`, not playing.
    AudioSource* MakeSource(const std::string& name, const std::string& clipName) {
        auto* source = CreateGameObject(name)->AddComponent<AudioSource>();
        source->playOnAwake = false;
        source->clip = AudioClipRef::Named(clipName);
        return source;
    }

    /// Frames until `source` stops playing (at most `limit`).
    int FramesUntilStopped(AudioSource* source, int limit = 1000) {
        int frames = 0;
        while (source->isPlaying() && frames < limit) {
            engine.Frame(kDt);
            ++frames;
        }
        return frames;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kDt);
    }

    Engine engine;
    TraceRecorder trace;
};

}  // namespace sniper
