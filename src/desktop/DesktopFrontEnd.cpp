// Puts the desktop client's window and picture taker into the program's front ends.
#include "app/FrontEnds.h"
#include "desktop/GlWindow.h"
#include "desktop/PictureDriver.h"
#include "desktop/WindowDriver.h"

namespace sniper::desktop {

namespace {

const bool kRegistered = [] {
    app::FrontEnds& front = app::Front();
    front.displayAvailable = [] { return DisplayAvailable(); };
    front.window = [](const app::WindowRequest& r) -> std::unique_ptr<app::FrameDriver> {
        return std::make_unique<WindowDriver>(r);
    };
    front.picture = [](const app::PictureRequest& r) -> std::unique_ptr<app::FrameDriver> {
        return std::make_unique<PictureDriver>(r);
    };
    return true;
}();

}  // namespace

}  // namespace sniper::desktop
