#pragma once
// A legacy animation: plays one of its named clips at a time, by name, for the clip's
// length (looping clips until stopped). Driven by the animation service in frame step 5
// with the scaled frame time. Playing a clip stops any other; a name it does not have
// does nothing. With `playAutomatically`, the default `clip` starts whenever the
// component becomes live.

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/DrivenList.h"
#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Animation : public Component {
public:
    std::vector<AnimationClip> clips;  ///< what it can play
    std::string clip;                  ///< the default clip ("" none)
    bool playAutomatically = true;

    /// Plays the default clip from its start; false when there is none.
    bool Play();
    /// Plays `name` from its start, stopping the others; false when it has no such clip.
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    /// Whether any clip is playing.
    bool isPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;
    /// Seconds into the playing clip (0 when none).
    float time() const { return time_; }

    /// Advances the playing clip by `dt` scaled seconds (called by the animation service).
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;
    ~Animation() override;

    static void Reflect(ClassBuilder<Animation>& c);

private:
    friend class AnimationService;
    int FindClip(std::string_view name) const;
    void PlayByName(const std::string& name) { Play(name); }
    void StopAll() { Stop(); }

    int playing_ = -1;  // index in clips, -1 none
    float time_ = 0;
    DrivenList<Animation>::Membership membership_;
};

}  // namespace sniper
