#include "frontend/ScrollViewFocusFunctions.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollRect.h"

namespace sniper {

namespace {

/// Where the item's centre lies along the list, 0 at the first end, 1 at the last, as a
/// scroll position would put it in the middle of the window.
float CentredPosition(float offsetFromStart, float window, float overhang) {
    if (overhang <= 0.0f) return 0.0f;
    return std::clamp((offsetFromStart - window * 0.5f) / overhang, 0.0f, 1.0f);
}

}  // namespace

void ScrollViewFocusFunctions::FocusOnItem(ScrollRect* scroll, GameObject* item) {
    if (!scroll || !item || !scroll->content) return;
    RectLayout* itemRect = item->GetComponent<RectLayout>();
    RectLayout* view = scroll->viewport ? scroll->viewport.get() : scroll->gameObject()->GetComponent<RectLayout>();
    if (!itemRect || !view) return;
    const ScreenRect content = scroll->content->screenRect();
    const ScreenRect window = view->screenRect();
    const ScreenRect at = itemRect->screenRect();
    const float overhangX = std::max(0.0f, content.size.x - window.size.x);
    const float overhangY = std::max(0.0f, content.size.y - window.size.y);
    if (scroll->horizontal)
        scroll->SetHorizontalNormalizedPosition(
            CentredPosition(at.center().x - content.min.x, window.size.x, overhangX));
    if (scroll->vertical)
        scroll->SetVerticalNormalizedPosition(
            1.0f - CentredPosition(content.max().y - at.center().y, window.size.y, overhangY));
}

}  // namespace sniper
