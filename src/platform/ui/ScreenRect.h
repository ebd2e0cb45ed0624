#pragma once
// An axis-aligned rectangle on the screen, in pixels from the bottom-left corner (the
// same frame as touch positions). What the desktop client draws and hit-tests.

#include "platform/object/Math.h"

namespace sniper {

struct ScreenRect {
    Vector2 min{0, 0};   ///< bottom-left corner, px
    Vector2 size{0, 0};  ///< width and height, px (never negative)

    Vector2 max() const { return min + size; }
    Vector2 center() const { return min + size * 0.5f; }
    bool Contains(const Vector2& p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

}  // namespace sniper
