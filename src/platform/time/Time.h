#pragma once
// Game time. Each frame has a real step; the scaled step is the real step times the time
// scale. Fixed steps are 0.02 s of scaled time. Time scale 0 stops fixed steps,
// DelayedCalls and scaled waits; real time and real-time waits go on.
//
// Game code reads it through the static accessors, which act on the current engine.

#include <cstdint>
#include <ctime>
#include <optional>

namespace sniper {

/// The clocks of one engine.
struct Clock {
    float deltaTime = 0.0f;          ///< scaled step of this frame (0.02 inside fixed steps), s
    float unscaledDeltaTime = 0.0f;  ///< real step of this frame, s
    float fixedDeltaTime = 0.02f;    ///< fixed step, scaled s
    float timeScale = 1.0f;          ///< 0 pauses; 0.2 slow motion
    double time = 0.0;               ///< game clock: seconds since launch, scaled
    double fixedTime = 0.0;          ///< game time of the last fixed step
    double realTime = 0.0;           ///< real clock: seconds since launch
    std::int64_t frameCount = 0;     ///< frames started since launch
    bool inFixedStep = false;
    /// The calendar date and time the run pretends it is at launch (seconds since the
    /// epoch); unset, the machine's clock is the calendar.
    std::optional<std::int64_t> calendarAtLaunch;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime();
    static float timeScale();
    /// Sets the global time scale (negative values become 0); reported to the trace.
    static void SetTimeScale(float scale);
    /// The game clock, seconds since launch advancing with the time scale.
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static std::int64_t frameCount();

    /// The calendar: the date and time now, as the device would tell it. It follows the
    /// machine's clock unless a run set its own date (`SetNow`), which then advances with
    /// the real clock. Daily rewards and day counters read it.
    static std::time_t Now();
    /// Pretends the date and time now is `when`; from here on Now() runs on from it.
    static void SetNow(std::time_t when);
};

}  // namespace sniper
