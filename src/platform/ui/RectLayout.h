#pragma once
// Where a UI element sits: a rectangle anchored to its parent's rectangle.
//
// How it relates to the Transform: the Transform stays the pose holder. An element's
// pivot lands at its anchor point plus `anchoredPosition` plus the Transform's local
// position (x, y), all in canvas units; the Transform's local scale (x, y) scales the
// rectangle, and its children, about the pivot. So tweens and game code that move, spin
// or scale a Transform move UI the same way as any object, while designers lay out with
// anchors. Local z and rotation do not change the rectangle (rotation is for drawing).
//
// The parent rectangle is that of the nearest ancestor with a RectLayout; a root canvas
// (see Canvas) stands for the whole screen. Objects without a RectLayout in between are
// transparent to layout.

#include "platform/object/Math.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/UIElement.h"

namespace sniper {

class RectLayout : public UIElement {
public:
    /// Lower-left and upper-right anchors as fractions of the parent rectangle (0..1).
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    /// The point of this rectangle that sits at the anchored position (0..1 of its size).
    Vector2 pivot{0.5f, 0.5f};
    /// Offset of the pivot from the anchor reference point, canvas units.
    Vector2 anchoredPosition{0, 0};
    /// Size beyond the distance between the anchors, canvas units (the full size when
    /// both anchors coincide).
    Vector2 sizeDelta{100, 100};

    /// The rectangle on the screen, px from the bottom-left, for the current screen size.
    ScreenRect screenRect() const;
    /// Width and height in canvas units, before any scale.
    Vector2 rectSize() const;

    static void Reflect(ClassBuilder<RectLayout>& c) {
        c.Field("anchorMin", &RectLayout::anchorMin)
            .Field("anchorMax", &RectLayout::anchorMax)
            .Field("pivot", &RectLayout::pivot)
            .Field("anchoredPosition", &RectLayout::anchoredPosition)
            .Field("sizeDelta", &RectLayout::sizeDelta);
    }
};

}  // namespace sniper
