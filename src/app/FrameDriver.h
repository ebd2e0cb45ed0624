#pragma once
// A front end that shows a run as it plays: the desktop window, or the picture taker of
// `sniper shot`. The runner sets the game up as always (store, services, the first scene
// or mission, the script) and hands each frame's pacing and drawing to the driver.
#include <iosfwd>
#include <optional>

namespace sniper {
class Engine;
}

namespace sniper::app {

class FrameDriver {
public:
    virtual ~FrameDriver() = default;

    /// Whether addresses the game opens are only reported (true) or handed to the browser.
    virtual bool headless() const { return true; }
    /// The services are installed and nothing is loaded yet: open the window, size the
    /// screen, hook the sound up. False stops the run before it starts (`err` says why).
    virtual bool Attach(Engine& engine, std::ostream& err) = 0;
    /// Before each frame: takes the window's events into the game's input. Returns the real
    /// step of the coming frame in seconds, or nothing when the player closed the window.
    /// A driver with `fixedStep()` may return any value: the runner's step is used.
    virtual std::optional<double> NextFrame(Engine& engine) = 0;
    /// Whether the runner's fixed step paces the run (pictures repeat exactly) rather than
    /// the driver's clock.
    virtual bool fixedStep() const { return false; }
    /// After each frame: draws it.
    virtual void FrameDone(Engine& engine) {}
    /// After the last frame of a run that ended well: the run's exit code from here on.
    virtual int Finish(Engine& engine, std::ostream& err) { return 0; }
    /// Before the engine goes: close the window and the sound.
    virtual void Detach() {}
};

}  // namespace sniper::app
