/*
 * Holds an index into `clips` and a playhead in seconds: Play sets both, and Step moves the
 * playhead until the clip wraps or stops. Step is driven by the animation service, whose list the
 * component joins when enabled and leaves when disabled or destroyed.
 */
#include "platform/animation/Animation.h"

#include <cmath>

#include "platform/animation/AnimationService.h"
#include "platform/engine/Engine.h"

SNIPER_COMPONENT(sniper::Animation)

namespace sniper {

void Animation::Reflect(ClassBuilder<Animation>& c) {
    c.Field("clips", &Animation::clips)
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Method("Play", &Animation::PlayByName)
        .Method("Stop", &Animation::StopAll);
}

Animation::~Animation() { DrivenList<Animation>::Leave(membership_); }

void Animation::OnEnable() {
    Engine* engine = Engine::Current();
    if (auto* service = engine ? engine->GetService<AnimationService>() : nullptr) service->Join(*this);
    if (playAutomatically && !clip.empty()) Play();
}

// playing_ and time_ are kept, so a clip can resume on enabling unless OnEnable restarts the
// default one.
void Animation::OnDisable() { DrivenList<Animation>::Leave(membership_); }

int Animation::FindClip(std::string_view name) const {
    for (std::size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Animation::Play() { return !clip.empty() && Play(clip); }

bool Animation::Play(std::string_view name) {
    int index = FindClip(name);
    // Returns before any state changes, so an unknown name leaves the current clip running.
    if (index < 0) return false;
    playing_ = index;
    time_ = 0;
    return true;
}

void Animation::Stop() {
    playing_ = -1;
    time_ = 0;
}

void Animation::Stop(std::string_view name) {
    if (IsPlaying(name)) Stop();
}

bool Animation::IsPlaying(std::string_view name) const {
    // `clips` is public and may have shrunk since Play, hence the bounds test before indexing.
    return playing_ >= 0 && static_cast<std::size_t>(playing_) < clips.size() && clips[playing_].name == name;
}

void Animation::Step(float dt) {
    if (playing_ < 0 || dt <= 0) return;
    if (static_cast<std::size_t>(playing_) >= clips.size()) return Stop();  // clips edited meanwhile
    const AnimationClip& c = clips[playing_];
    time_ += dt;
    if (time_ < c.length) return;
    // The overshoot is kept so that loops don't drift: at 1.2 s, a 0.5 s clip goes on from 0.2.
    if (c.loop) time_ = std::fmod(time_, c.length);
    else Stop();
}

}  // namespace sniper
