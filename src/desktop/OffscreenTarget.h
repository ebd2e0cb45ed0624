#pragma once
// A frame buffer of its own to draw a picture into, so the picture's size is not the
// window's. Bound while it lives.

namespace sniper::desktop {

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    bool complete() const { return complete_; }

private:
    unsigned fbo_ = 0, rbo_[2] = {0, 0};
    bool complete_ = false;
};

}  // namespace sniper::desktop
