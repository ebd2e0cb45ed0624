#pragma once
// How the HTTP service runs: set by the app.

namespace sniper {

struct HttpOptions {
    /// > 0 (the headless runner, whose frames take no wall time): while a transfer is in
    /// flight, a frame is held until this many wall-clock seconds have passed since the
    /// previous one, so that the network sees the time the game's clock shows. 0 (the
    /// window, the tests of frame cost): never wait.
    double keepPaceSeconds = 0;
};

}  // namespace sniper
