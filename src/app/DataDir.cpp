/*
 * Works the path out from the environment on each call and creates nothing; with neither variable
 * usable, the result is relative to the working directory.
 */
#include "app/DataDir.h"

#include <cstdlib>

namespace sniper::app {

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path p(xdg);
        if (p.is_absolute()) return p / "sniper";
    }
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::path(".");
    return base / ".local" / "share" / "sniper";
}

}  // namespace sniper::app
