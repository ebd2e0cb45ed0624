/*
 * Flattens the world's active UI into a list of nodes in drawing order and finds the control under
 * a point. Collect gathers the root canvases, sorts them and walks each with Visit, which puts a
 * parent before its children. HitAt reads the list backwards, so the control painted last is tried
 * first. The list shows the world as of the last Collect, so it must be collected again to follow
 * changes.
 */
#include "desktop/UiScene.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HoldButton.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace sniper::desktop {

namespace {

// Searches down to the first root canvas on each branch; an inactive object hides its whole
// branch.
void CollectCanvases(GameObject* go, std::vector<Canvas*>& out) {
    if (!go->activeInHierarchy()) return;
    if (Canvas* c = go->GetComponent<Canvas>(); c && c->IsRootCanvas()) {
        out.push_back(c);
        return;  // canvases inside it are drawn with it
    }
    for (Transform* child : go->transform()->children()) CollectCanvases(child->gameObject(), out);
}

}  // namespace

void UiScene::Collect(const World& world) {
    nodes_.clear();
    std::vector<Canvas*> canvases;
    for (GameObject* root : world.roots()) CollectCanvases(root, canvases);
    // The sort is stable so that canvases of equal order keep their place in the hierarchy, with
    // later ones on top.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    const Vector2 screen = CurrentInput().screenSize;
    for (Canvas* c : canvases)
        if (c->IsEnabled()) Visit(c->gameObject(), *c, ScreenRect{{0, 0}, screen});
}

void UiScene::Visit(GameObject* go, const Canvas& canvas, const ScreenRect& parentRect) {
    if (!go->activeInHierarchy()) return;
    // A disabled canvas within the tree hides everything below it, not just itself.
    if (const Canvas* inner = go->GetComponent<Canvas>(); inner && !inner->IsEnabled()) return;
    UiNode node;
    node.object = go;
    node.scale = canvas.ScaleFactor();
    const RectLayout* layout = go->GetComponent<RectLayout>();
    // An object without an enabled layout takes its parent's rectangle and passes it on to its
    // children.
    node.rect = layout && layout->IsEnabled() ? layout->screenRect() : parentRect;
    if (const Image* i = go->GetComponent<Image>(); i && i->IsEnabled()) node.image = i;
    if (const Text* t = go->GetComponent<Text>(); t && t->IsEnabled()) node.text = t;
    if (const Slider* s = go->GetComponent<Slider>(); s && s->IsEnabled()) node.slider = s;
    if (const Button* b = go->GetComponent<Button>(); b && b->IsEnabled()) node.button = b;
    if (const HoldButton* h = go->GetComponent<HoldButton>(); h && h->IsEnabled()) node.hold = h;
    if (const Toggle* t = go->GetComponent<Toggle>(); t && t->IsEnabled()) node.toggle = t;
    node.dimmed = (node.button && !node.button->interactable) || (node.hold && !node.hold->interactable) ||
                  (node.toggle && !node.toggle->interactable) || (node.slider && !node.slider->interactable);
    // Plain containers add no node, yet their children are still visited below.
    if (node.image || node.text || node.IsControl()) nodes_.push_back(node);
    for (Transform* child : go->transform()->children()) Visit(child->gameObject(), canvas, node.rect);
}

UiHit UiScene::HitAt(const Vector2& point) const {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        const UiNode& n = *it;
        if (!n.IsControl() || !n.rect.Contains(point)) continue;
        UiHit hit;
        hit.object = n.object;
        hit.rect = n.rect;
        // On an object with several controls the slider wins, then the hold button, then the
        // click. Images and texts that are no control never block the pointer.
        if (n.slider && n.slider->interactable) {
            hit.kind = UiHit::Kind::Slide;
            hit.vertical = n.rect.size.y > n.rect.size.x;
        } else if (n.hold && n.hold->IsPressable()) {
            hit.kind = UiHit::Kind::Hold;
        } else if ((n.button && n.button->IsClickable()) || (n.toggle && n.toggle->IsClickable())) {
            hit.kind = UiHit::Kind::Click;
        } else {
            continue;  // a dimmed control lets the pointer through to what lies beneath
        }
        return hit;
    }
    return {};
}

// Inverse of the knob's placement, with y counted up. For a range of 0 to 10 on a rectangle at x
// 100 and 200 wide, a point at 150 gives 0.25 and so 2.5. Points outside are clamped to the ends,
// and the minimum length of 1 avoids dividing by zero.
float SliderValueAt(const Slider& slider, const ScreenRect& rect, bool vertical, const Vector2& point) {
    const float along = vertical ? (point.y - rect.min.y) / std::max(rect.size.y, 1.0f)
                                 : (point.x - rect.min.x) / std::max(rect.size.x, 1.0f);
    const float f = std::clamp(along, 0.0f, 1.0f);
    return slider.minValue + (slider.maxValue - slider.minValue) * f;
}

}  // namespace sniper::desktop
