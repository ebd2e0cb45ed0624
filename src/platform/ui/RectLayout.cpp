#include "platform/ui/RectLayout.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"

SNIPER_COMPONENT(sniper::RectLayout)

namespace sniper {
namespace {

// A rectangle's own frame: a point p in its local space (canvas units, pivot at the
// origin) lands on the screen at origin + scale * p.
struct Frame {
    Vector2 origin{0, 0};
    Vector2 scale{1, 1};
    Vector2 localMin{0, 0};  // its rectangle in its own space
    Vector2 size{0, 0};
};

Frame ScreenFrame(float canvasScale) {
    Frame f;
    f.scale = Vector2(canvasScale);
    f.size = CurrentInput().screenSize / canvasScale;
    return f;
}

Frame FrameOf(const RectLayout& r);

// The frame children of `t` are laid out in: the nearest RectLayout or root canvas above.
Frame ParentFrame(const Transform* t) {
    for (Transform* p = t->parent(); p; p = p->parent()) {
        GameObject* go = p->gameObject();
        auto* canvas = go->GetComponent<Canvas>();
        if (canvas && canvas->IsRootCanvas()) return ScreenFrame(canvas->ScaleFactor());
        if (auto* r = go->GetComponent<RectLayout>()) return FrameOf(*r);
    }
    return ScreenFrame(1.0f);
}

Frame FrameOf(const RectLayout& r) {
    if (auto* canvas = r.GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
        return ScreenFrame(canvas->ScaleFactor());
    const Frame parent = ParentFrame(r.transform());
    const Vector2 lo = parent.localMin + parent.size * r.anchorMin;
    const Vector2 hi = parent.localMin + parent.size * r.anchorMax;
    const Vector2 size = (hi - lo) + r.sizeDelta;
    const Vector3& local = r.transform()->localPosition();
    const Vector2 pivotInParent = lo + (hi - lo) * r.pivot + r.anchoredPosition + Vector2(local.x, local.y);
    const Vector3& s = r.transform()->localScale();
    Frame f;
    f.origin = parent.origin + parent.scale * pivotInParent;
    f.scale = parent.scale * Vector2(s.x, s.y);
    f.localMin = -r.pivot * size;
    f.size = size;
    return f;
}

}  // namespace

ScreenRect RectLayout::screenRect() const {
    const Frame f = FrameOf(*this);
    const Vector2 a = f.origin + f.scale * f.localMin;
    const Vector2 b = f.origin + f.scale * (f.localMin + f.size);
    // Negative scales or sizes flip the corners; the rectangle is the same area.
    return ScreenRect{glm::min(a, b), glm::abs(b - a)};
}

Vector2 RectLayout::rectSize() const { return FrameOf(*this).size; }

}  // namespace sniper
