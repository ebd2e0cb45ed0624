#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/engine/Engine.h"

SNIPER_COMPONENT(sniper::Canvas)

namespace sniper {

float Canvas::ScaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    const Vector2 screen = CurrentInput().screenSize;
    // Geometric mean of the two ratios: a wider screen and a taller one weigh the same.
    return std::sqrt((screen.x / referenceResolution.x) * (screen.y / referenceResolution.y));
}

bool Canvas::IsRootCanvas() const {
    for (Transform* p = transform()->parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

}  // namespace sniper
