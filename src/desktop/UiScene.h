#pragma once
// The screen UI of this frame as the player sees it: every UI element under a live canvas,
// in drawing order (canvases by ascending sorting order, then tree order, so later ones
// lie on top), each with its rectangle on the screen. It also finds what a pointer at a
// screen point touches: the topmost control (button, hold button, toggle, slider) there
// that would take the input.
#include <vector>

#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/ui/ScreenRect.h"

namespace sniper {
class Button;
class Canvas;
class GameObject;
class HoldButton;
class Image;
class Slider;
class Text;
class Toggle;
class World;
}  // namespace sniper

namespace sniper::desktop {

struct UiNode {
    GameObject* object = nullptr;
    ScreenRect rect;          ///< px from the bottom-left corner
    float scale = 1.0f;       ///< screen px per canvas unit (font sizes)
    const Image* image = nullptr;
    const Text* text = nullptr;
    const Slider* slider = nullptr;
    const Button* button = nullptr;
    const HoldButton* hold = nullptr;
    const Toggle* toggle = nullptr;
    bool dimmed = false;      ///< a control that shows but takes no input

    bool IsControl() const { return button || hold || toggle || slider; }
};

/// What a pointer landed on.
struct UiHit {
    enum class Kind { None, Click, Hold, Slide } kind = Kind::None;
    Ref<GameObject> object;
    ScreenRect rect;
    bool vertical = false;    ///< a slider laid out upright
};

class UiScene {
public:
    void Collect(const World& world);
    const std::vector<UiNode>& nodes() const { return nodes_; }
    /// The topmost control at `point` (px from the bottom-left) that takes input now.
    UiHit HitAt(const Vector2& point) const;

private:
    void Visit(GameObject* go, const Canvas& canvas, const ScreenRect& parentRect);
    std::vector<UiNode> nodes_;
};

/// The slider value a pointer at `point` asks for on a slider laid in `rect`.
float SliderValueAt(const Slider& slider, const ScreenRect& rect, bool vertical, const Vector2& point);

}  // namespace sniper::desktop
