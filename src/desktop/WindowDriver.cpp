/*
 * Runs the game in an SDL window. Attach opens the window and builds the drawer, sound and
 * controls around it. Each frame then goes through NextFrame, which drains the event queue into
 * the engine and returns the step, and FrameDone, which draws and swaps. Both use the window and
 * drawer unchecked, so they need an Attach that returned true.
 */
#include "desktop/WindowDriver.h"

#include <algorithm>
#include <exception>
#include <ostream>

#include <SDL2/SDL.h>

#include "desktop/DesktopControls.h"
#include "desktop/FrameDrawer.h"
#include "desktop/GlWindow.h"
#include "desktop/SdlAudio.h"
#include "desktop/UiPainter.h"
#include "platform/engine/Engine.h"

namespace sniper::desktop {

WindowDriver::WindowDriver(const app::WindowRequest& request) : request_(request) {}
WindowDriver::~WindowDriver() { Detach(); }

// After a failure, whatever was already built stays in its member until Detach, which the
// destructor also calls. The window comes first because the drawer is made from its SDL handle and
// GL context.
bool WindowDriver::Attach(Engine& engine, std::ostream& err) {
    attached_ = std::chrono::steady_clock::now();
    std::string error;
    GlWindow::Options options;
    options.width = request_.width;
    options.height = request_.height;
    window_ = GlWindow::Open(options, error);
    if (!window_) {
        err << "sniper play: " << error << '\n';
        return false;
    }
    try {
        drawer_ = std::make_unique<FrameDrawer>(window_->sdl(), window_->context());
    } catch (const std::exception& e) {
        err << "sniper play: " << e.what() << '\n';
        return false;
    }
    audio_ = std::make_unique<SdlAudio>(engine);
    controls_ = std::make_unique<DesktopControls>(request_.invertLook);
    engine.input().screenSize = {static_cast<float>(window_->width()), static_cast<float>(window_->height())};
    last_ = std::chrono::steady_clock::now();
    return true;
}

std::optional<double> WindowDriver::NextFrame(Engine& engine) {
    SDL_Event e;
    const int height = window_->height();
    while (SDL_PollEvent(&e)) {
        drawer_->painter().ProcessEvent(e);
        // Leaves at once: later events stay queued and no step is measured, as the run is over.
        if (e.type == SDL_QUIT) return std::nullopt;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) return std::nullopt;
        if (e.type == SDL_WINDOWEVENT) WindowEvent(engine, e.window.event);
        controls_->Handle(engine, e, drawer_->ui(), height);
    }
    controls_->EndOfEvents(engine);
    engine.input().screenSize = {static_cast<float>(window_->width()), static_cast<float>(height)};
    const auto now = std::chrono::steady_clock::now();
    // The first frame has no earlier one to measure from, so it gets a nominal 1/60 s.
    const double step = started_ ? std::chrono::duration<double>(now - last_).count() : 1.0 / 60;
    last_ = now;
    started_ = true;
    // A stall of 2.5 s plays as 0.1 s and the rest is dropped, since last_ has already moved on.
    // The lower bound keeps the step above zero even if the clock has not advanced.
    return std::clamp(step, 1e-4, kLongestStep);
}

void WindowDriver::WindowEvent(Engine& engine, std::uint8_t event) {
    switch (event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetApplicationFocus(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetApplicationFocus(true); break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // A window put away is the game sent to the background, as on a phone.
        if (!minimized_) engine.SetApplicationPaused(true);
        minimized_ = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
        // SDL also sends RESTORED when a maximized window returns to normal size, so only a window
        // that was minimized resumes the game.
        if (minimized_) engine.SetApplicationPaused(false);
        minimized_ = false;
        break;
    default: break;
    }
}

void WindowDriver::FrameDone(Engine& engine) {
    if (audio_) audio_->Update();
    drawer_->Draw(engine, window_->width(), window_->height());
    window_->Swap();
    // Zero means not measured yet. The time is taken after the swap, so it includes drawing.
    if (firstFrame_ == 0)
        firstFrame_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - attached_).count();
}

// The drawer goes before the window whose context it was given. Relative mouse mode is SDL-wide
// state, so it is released explicitly. A second call finds only null pointers and does nothing.
void WindowDriver::Detach() {
    if (window_ && SDL_GetRelativeMouseMode()) SDL_SetRelativeMouseMode(SDL_FALSE);
    controls_.reset();
    audio_.reset();
    drawer_.reset();
    window_.reset();
}

}  // namespace sniper::desktop
