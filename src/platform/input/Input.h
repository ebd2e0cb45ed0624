#pragma once
// Player input. Front ends (the runner's script, the desktop client) queue input; the
// engine applies it at the start of each frame, before any fixed step or Update.
//
// Two kinds: touches on the screen (for looking around), readable during the frame, and
// actions on UI elements found by object path (tap, press, release, slider), delivered to
// the element's `PointerHandler` / `ValueHandler` components.

#include <functional>
#include <string>
#include <vector>

#include "platform/object/Math.h"

namespace sniper {

class GameObject;

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};       ///< pixels from the bottom-left corner
    Vector2 deltaPosition{0, 0};  ///< pixels moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

/// Implemented by UI elements that take presses (buttons, hold-to-fire areas).
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}
};

/// Implemented by UI elements that take a value (sliders).
class ValueHandler {
public:
    virtual ~ValueHandler() = default;
    virtual void OnValueInput(float value) = 0;
};

class Input {
public:
    /// Screen size in pixels (the runner uses 1920 × 1080).
    Vector2 screenSize{1920, 1080};

    // --- queued by front ends, applied at the start of the next frame --------------
    void Queue(std::function<void()> action) { queued_.push_back(std::move(action)); }
    /// A touch in progress or starting this frame; the front end updates it each frame.
    void SetTouch(const Touch& touch);
    void EndTouch(int fingerId);
    /// Delivered to every PointerHandler / ValueHandler component of `target`
    /// (which must be active in the hierarchy; otherwise nothing happens and false).
    static bool Tap(GameObject* target);
    static bool Press(GameObject* target);
    static bool Release(GameObject* target);
    static bool SetValue(GameObject* target, float value);

    // --- read by game code during the frame ---------------------------------------
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }

    /// Called by the engine at frame start: applies queued actions, advances touches.
    void BeginFrame();

    /// The handler for the runner's "aim PATH": game code (the look controller) installs
    /// one that turns the view to the target. Without one the main camera looks at it.
    std::function<void(GameObject* target)> aimHandler;

private:
    std::vector<std::function<void()>> queued_;
    std::vector<Touch> touches_;
    std::vector<Touch> pending_;
    std::vector<int> ending_;
};

/// The current engine's input.
Input& CurrentInput();

}  // namespace sniper
