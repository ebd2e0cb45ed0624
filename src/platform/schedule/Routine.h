#pragma once
// Routines: resumable sequences of steps written as C++20 coroutines, owned by a
// component and ended when it is disabled or destroyed.
//
//     Routine UIManager::Typewriter() {
//         for (char c : text) {
//             label->AddChar(c);
//             co_await WaitForSecondsRealtime(0.05f);
//         }
//         co_await WaitForSeconds(2.0f);      // game time: stops while paused
//         co_await NextFrame();
//         co_await WaitUntil([this] { return ready; });
//         co_await Other();                   // runs a nested routine to its end
//     }
//     ...
//     StartRoutine(Typewriter());
//
// A routine runs at once up to its first wait; later steps run in the frame's routine
// step, after the DelayedCalls. Game logic throws no exceptions; one escaping a routine
// ends the program.

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace sniper {

enum class WaitKind : std::uint8_t { None, GameTime, RealTime, Frame, Condition };

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;                      // game or real time, or frame number
        std::function<bool()> condition;       // for WaitKind::Condition
        std::coroutine_handle<promise_type> child;   // nested routine being awaited
        std::coroutine_handle<promise_type> parent;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    ~Routine() { Reset(); }

    /// Gives up ownership of the coroutine frame (the runner takes it).
    Handle Release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    /// Awaiting a routine runs it as a nested step: the outer routine goes on when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    bool await_suspend(Handle outer) noexcept;
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Waits `seconds` of game time (stops while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
/// Waits `seconds` of real time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
/// Waits for the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
/// Waits until `condition` holds; it is tested once per frame from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
/// Waits until a request (anything with `bool isDone() const`) has finished.
template <class Request>
WaitUntil WaitFor(const Request& request) {
    return WaitUntil{[&request] { return request.isDone(); }};
}

}  // namespace sniper
