#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::ScrollRect)

namespace sniper {

RectLayout* ScrollRect::Viewport() const {
    if (viewport) return viewport.get();
    return gameObject() ? gameObject()->GetComponent<RectLayout>() : nullptr;
}

Vector2 ScrollRect::Overhang() const {
    RectLayout* view = Viewport();
    if (!content || !view) return {0, 0};
    const Vector2 inner = content->rectSize();
    const Vector2 outer = view->rectSize();
    return {std::max(0.0f, inner.x - outer.x), std::max(0.0f, inner.y - outer.y)};
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    horizontal_ = value;
    Apply();
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    vertical_ = value;
    Apply();
}

void ScrollRect::Start() { Apply(); }

void ScrollRect::Apply() {
    if (!content) return;
    const Vector2 overhang = Overhang();
    // The content is laid out from the viewport's top-left corner: sliding right moves it
    // left, sliding down (towards 0) moves it up.
    if (horizontal) content->anchoredPosition.x = -horizontal_ * overhang.x;
    if (vertical) content->anchoredPosition.y = (1.0f - vertical_) * overhang.y;
}

}  // namespace sniper
