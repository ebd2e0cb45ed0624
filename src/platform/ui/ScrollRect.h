#pragma once
// A scrolling list: a `content` rectangle that slides inside a `viewport` rectangle. The
// normalised positions say where it stands: horizontally 0 = left end, 1 = right end;
// vertically 1 = top, 0 = bottom. Values outside 0..1 are kept as set and slide the
// content past its end, as a list dragged beyond its edge shows.

#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UIElement.h"

namespace sniper {

class ScrollRect : public UIElement {
public:
    Ref<RectLayout> viewport;  ///< the visible window (the scroll view's own rectangle when unset)
    Ref<RectLayout> content;   ///< what slides; its children are the list's items
    bool horizontal = true;
    bool vertical = true;

    float horizontalNormalizedPosition() const { return horizontal_; }
    float verticalNormalizedPosition() const { return vertical_; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    /// Width and height that the content overhangs the viewport (0 when it fits), canvas units.
    Vector2 Overhang() const;

    void Start() override;

    static void Reflect(ClassBuilder<ScrollRect>& c) {
        c.Field("viewport", &ScrollRect::viewport)
            .Field("content", &ScrollRect::content)
            .Field("horizontal", &ScrollRect::horizontal)
            .Field("vertical", &ScrollRect::vertical)
            .Field("horizontalNormalizedPosition", &ScrollRect::horizontal_)
            .Field("verticalNormalizedPosition", &ScrollRect::vertical_);
    }

private:
    RectLayout* Viewport() const;
    /// Moves the content to the positions held.
    void Apply();

    float horizontal_ = 0.0f;
    float vertical_ = 1.0f;
};

}  // namespace sniper
