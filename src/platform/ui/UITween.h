#pragma once
// A simple motion of its own object's Transform between two designer-set poses: local
// position, local rotation (Euler degrees, interpolated per axis, so 0 → 360 spins once)
// or local scale. Played forward (towards `to`) or in reverse (back towards `from`) from
// wherever it is; on game time or, with `realTime`, on the real clock through pauses.
// Used for UI motion and for the odd scene prop (a door that swings open, a muzzle flash
// that grows). The UI service advances it each frame in the animate step; without the
// service installed it does nothing.
//
// With `playOnEnable` (the default) it restarts forward every time it is enabled, so
// level scripts start it by enabling it. Disabling it stops it where it is.

#include <functional>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/scene/Reflection.h"

namespace sniper {

enum class TweenProperty { Position, Rotation, Scale };
/// Linear, or slow at both ends (sine in-out).
enum class TweenEase { Linear, InOut };

}  // namespace sniper
SNIPER_ENUM(sniper::TweenProperty, "position", "rotation", "scale")
SNIPER_ENUM(sniper::TweenEase, "linear", "inOut")
namespace sniper {

class UITween : public Component {
public:
    TweenProperty property = TweenProperty::Position;
    Vector3 from{0, 0, 0};
    Vector3 to{0, 0, 0};
    /// Seconds from `from` to `to`; 0 or less jumps at once.
    float duration = 0.5f;
    TweenEase ease = TweenEase::InOut;
    /// Run on the real clock (menus while the game is paused) instead of game time.
    bool realTime = false;
    bool playOnEnable = true;
    /// Forward legs to play; -1 repeats for ever. With `yoyo` every other leg runs back.
    int loops = 1;
    bool yoyo = false;
    /// Run when a forward play ends (after its last leg) and when a reverse play ends.
    std::vector<MethodBinding> onComplete;
    std::vector<MethodBinding> onRewind;

    /// Plays towards `to` from the current point (nothing if already there).
    void PlayForward();
    /// Plays back towards `from` from the current point (nothing if already there).
    void PlayReverse();
    /// Jumps to `from` and plays forward.
    void Restart();
    /// Stops where it is.
    void Pause() { legDir_ = 0; }
    bool isPlaying() const { return legDir_ != 0; }
    /// 0 at `from`, 1 at `to` (before easing).
    float progress() const { return t_; }
    void AddCompleteListener(std::function<void()> l) { completeListeners_.push_back(std::move(l)); }

    /// Advances by `dt` seconds (game or real, as chosen); called by the UI service.
    void Step(float gameDt, float realDt);

    void OnEnable() override;
    void OnDisable() override { Pause(); }

    static void Reflect(ClassBuilder<UITween>& c) {
        c.Field("property", &UITween::property)
            .Field("from", &UITween::from)
            .Field("to", &UITween::to)
            .Field("duration", &UITween::duration)
            .Field("ease", &UITween::ease)
            .Field("realTime", &UITween::realTime)
            .Field("playOnEnable", &UITween::playOnEnable)
            .Field("loops", &UITween::loops)
            .Field("yoyo", &UITween::yoyo)
            .Field("onComplete", &UITween::onComplete)
            .Field("onRewind", &UITween::onRewind)
            .Method("PlayForward", &UITween::PlayForward)
            .Method("PlayReverse", &UITween::PlayReverse)
            .Method("Restart", &UITween::Restart)
            .Method("Pause", &UITween::Pause);
    }

private:
    friend class UIService;
    void Start(int legDir, bool reverse);
    void Apply() const;
    void EndLeg();
    void Finish();

    float t_ = 0.0f;        // 0..1 along from → to
    int legDir_ = 0;        // +1 towards `to`, -1 towards `from`, 0 stopped
    bool reversePlay_ = false;  // this play was PlayReverse (ends at `from`, once)
    int legsDone_ = 0;
    bool queued_ = false;   // in the service's list of playing tweens
    std::vector<std::function<void()>> completeListeners_;
};

}  // namespace sniper
