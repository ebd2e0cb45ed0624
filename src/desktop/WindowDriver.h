#pragma once
// `sniper play` in a window: each frame takes the window's events into the game's input,
// runs the frame at the real time that passed, and draws it; closing the window (or the
// game quitting) ends the run.
#include <chrono>
#include <cstdint>
#include <memory>

#include "app/FrameDriver.h"
#include "app/FrontEnds.h"

namespace sniper::desktop {

class DesktopControls;
class FrameDrawer;
class GlWindow;
class SdlAudio;

class WindowDriver : public app::FrameDriver {
public:
    static constexpr double kLongestStep = 0.1;  ///< a stalled frame plays as this much

    explicit WindowDriver(const app::WindowRequest& request);
    ~WindowDriver() override;

    bool headless() const override { return false; }
    bool Attach(Engine& engine, std::ostream& err) override;
    std::optional<double> NextFrame(Engine& engine) override;
    void FrameDone(Engine& engine) override;
    void Detach() override;

    /// Seconds from Attach to the first frame on the screen (0 until then).
    double firstFrameSeconds() const { return firstFrame_; }
    DesktopControls& controls() { return *controls_; }

private:
    void WindowEvent(Engine& engine, std::uint8_t event);

    app::WindowRequest request_;
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<FrameDrawer> drawer_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<DesktopControls> controls_;
    std::chrono::steady_clock::time_point attached_, last_;
    double firstFrame_ = 0;
    bool started_ = false;
    bool minimized_ = false;  // the game is paused while the window is put away
};

}  // namespace sniper::desktop
