#pragma once
// The window and its OpenGL 3.3 core context, opened through SDL. A hidden window serves
// the picture taker: it draws into an offscreen frame buffer of its own, so the picture's
// size does not depend on the display's.
#include <memory>
#include <string>

struct SDL_Window;

namespace sniper::desktop {

class GlWindow {
public:
    struct Options {
        std::string title = "Sniper";
        int width = 1280;
        int height = 720;
        bool hidden = false;
    };

    /// Opens the window; on failure returns nullptr and says why in `error`.
    static std::unique_ptr<GlWindow> Open(const Options& options, std::string& error);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    void* context() const { return context_; }
    /// The drawable size in pixels.
    int width() const;
    int height() const;
    void Swap();

private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

/// Whether a window could be opened here: a display is named (X11 or Wayland) and SDL's
/// video system starts on it.
bool DisplayAvailable();

}  // namespace sniper::desktop
