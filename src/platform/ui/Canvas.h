#pragma once
// The root of a piece of screen UI. A canvas with no canvas above it covers the whole
// screen; the desktop client draws canvases in ascending `sortingOrder` (higher on top).
// Turning the component off (SetEnabled(false)) hides everything under it without
// deactivating the objects, as the level list does while it scrolls.

#include "platform/object/Math.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/UIElement.h"

namespace sniper {

class Canvas : public UIElement {
public:
    /// Draw order among canvases; higher is drawn later (on top). The HUD uses 101.
    int sortingOrder = 0;
    /// Layout resolution in canvas units (px at that size); {0, 0}: units are screen px.
    /// The canvas scales its contents to the real screen, matching width and height equally.
    Vector2 referenceResolution{0, 0};

    void SetSortingOrder(int order) { sortingOrder = order; }
    /// Screen px per canvas unit for the current screen size.
    float ScaleFactor() const;
    /// True when no canvas is above this one (it then covers the screen).
    bool IsRootCanvas() const;

    static void Reflect(ClassBuilder<Canvas>& c) {
        c.Field("sortingOrder", &Canvas::sortingOrder)
            .Field("referenceResolution", &Canvas::referenceResolution)
            .Method("SetSortingOrder", &Canvas::SetSortingOrder);
    }
};

}  // namespace sniper
