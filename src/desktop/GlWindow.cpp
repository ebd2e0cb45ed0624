/*
 * Opens and closes the SDL window with its GL context, and probes whether a real display can be
 * reached. SDL counts the starts of its video system, so each successful start here is paired with
 * one stop: in the probe, on a failed window, or in the destructor.
 */
#include "desktop/GlWindow.h"

#include <cstdlib>
#include <string>

#include <SDL2/SDL.h>

namespace sniper::desktop {

namespace {

// A variable that is set but empty counts as no display.
bool DisplayNamed() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

bool DisplayAvailable() {
    if (!DisplayNamed()) return false;
    const bool wasUp = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!wasUp && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // SDL falls back on drivers that show nothing (offscreen, dummy) when the named
    // display cannot be reached: only a real one counts.
    const char* driver = SDL_GetCurrentVideoDriver();
    // The name is copied because SDL's string may not outlive the video system stopped on the next
    // line.
    const std::string name = driver ? driver : "";
    if (!wasUp) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return name == "x11" || name == "wayland";
}

std::unique_ptr<GlWindow> GlWindow::Open(const Options& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("the video system did not start: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<GlWindow> w(new GlWindow);
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        error = std::string("the window did not open: ") + SDL_GetError();
        // With no window the destructor does not stop the video system, so it is stopped here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(w->window_, w->context_);
    // A visible window waits for the display's refresh on each swap; a hidden one has nothing to
    // wait for.
    SDL_GL_SetSwapInterval(options.hidden ? 0 : 1);
    return w;
}

GlWindow::~GlWindow() {
    // The context goes before the window it was made for, and the video system last.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

int GlWindow::width() const {
    int w = 0, h = 0;
    // On a high-density display this can be larger than the size asked for, which is in window
    // units.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlWindow::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void GlWindow::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace sniper::desktop
