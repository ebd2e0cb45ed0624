#pragma once
// Scrolling a list so that one of its items sits in the middle of the visible window.

namespace sniper {

class GameObject;
class ScrollRect;

class ScrollViewFocusFunctions {
public:
    /// Sets the scroll view's normalised position (each axis it scrolls along) so that
    /// `item` is centred in the visible area, clamped to the ends of the list. Nothing
    /// happens without a scroll view, an item or a content rectangle.
    static void FocusOnItem(ScrollRect* scroll, GameObject* item);
};

}  // namespace sniper
