/*
 * Opens a hidden window when attached and does all its drawing in Finish, once the run is over.
 * The video driver hint has to be set before the window opens, because SDL picks its driver when
 * the video system starts.
 */
#include "desktop/PictureDriver.h"

#include <cstdlib>
#include <exception>
#include <ostream>

#include <SDL2/SDL.h>

#include "desktop/FrameDrawer.h"
#include "desktop/GlWindow.h"
#include "desktop/OffscreenTarget.h"
#include "desktop/PngPicture.h"
#include "platform/engine/Engine.h"

namespace sniper::desktop {

PictureDriver::PictureDriver(const app::PictureRequest& request) : request_(request) {}
PictureDriver::~PictureDriver() { Detach(); }

bool PictureDriver::Attach(Engine& engine, std::ostream& err) {
    // Without a display the picture is drawn on SDL's offscreen video driver (EGL).
    if (!DisplayAvailable()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::string error;
    GlWindow::Options options;
    options.width = request_.width;
    options.height = request_.height;
    options.hidden = true;
    window_ = GlWindow::Open(options, error);
    if (!window_) {
        err << "sniper shot: cannot draw here: " << error << '\n';
        return false;
    }
    // The game lays out and takes input for the picture's size, not for that of a screen.
    engine.input().screenSize = {static_cast<float>(request_.width), static_cast<float>(request_.height)};
    return true;
}

int PictureDriver::Finish(Engine& engine, std::ostream& err) {
    try {
        // The target comes first so that the drawer draws into it, and the pixels are read while
        // it is still bound. Leaving the block frees the GL objects while the window's context
        // still exists.
        OffscreenTarget target(request_.width, request_.height);
        if (!target.complete()) {
            err << "sniper shot: no offscreen frame buffer of " << request_.width << "x" << request_.height << '\n';
            return 1;
        }
        FrameDrawer drawer(window_->sdl(), window_->context());
        drawer.Draw(engine, request_.width, request_.height);
        const Picture picture = Picture::ReadBack(request_.width, request_.height);
        // A file that cannot be written returns 2; a failure to draw, including a shader error
        // thrown by the renderer, returns 1.
        if (!picture.Save(request_.out)) {
            err << "sniper shot: cannot write " << request_.out << '\n';
            return 2;
        }
    } catch (const std::exception& e) {
        err << "sniper shot: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

void PictureDriver::Detach() { window_.reset(); }

}  // namespace sniper::desktop
