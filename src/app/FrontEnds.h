#pragma once
// The front ends a build carries beyond the headless runner. The desktop client fills
// these in from a static initialiser; a build without it leaves them empty, and then
// `sniper play` is the headless run and `sniper shot` reports that it cannot draw.
#include <functional>
#include <memory>
#include <string>

#include "app/FrameDriver.h"

namespace sniper::app {

struct PictureRequest {
    std::string out;     ///< the PNG file to write
    int width = 1280;
    int height = 720;
};

struct WindowRequest {
    int width = 1280;
    int height = 720;
    bool invertLook = false;  ///< mouse up looks down
};

struct FrontEnds {
    /// Whether a window can be opened here (a display is named and the video system starts).
    std::function<bool()> displayAvailable;
    std::function<std::unique_ptr<FrameDriver>(const WindowRequest&)> window;
    std::function<std::unique_ptr<FrameDriver>(const PictureRequest&)> picture;
};

FrontEnds& Front();

}  // namespace sniper::app
