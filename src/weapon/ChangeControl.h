#pragma once
// The left-handed layout of the mission controls. Designers place each movable control
// twice: where it sits (`objTransform`, `objTransformRotation`) and where it goes when the
// layout is mirrored (the element with the same index in `changeTransform`,
// `changeTransformRotation`). When the HUD starts with the stored "controlSide" at 1,
// each control takes the anchors and edge offsets (or, for the rotation pairs, the local
// rotation) of its mirrored place; with any other value nothing moves.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/RectLayout.h"

namespace sniper {

class ChangeControl : public Component {
public:
    static constexpr int kMirroredSide = 1;  ///< stored "controlSide" of the mirrored layout

    std::vector<Ref<RectLayout>> objTransform;             ///< controls moved to their mirrored place
    std::vector<Ref<RectLayout>> changeTransform;          ///< their mirrored places, pairwise
    std::vector<Ref<RectLayout>> objTransformRotation;     ///< controls turned to their mirrored angle
    std::vector<Ref<RectLayout>> changeTransformRotation;  ///< their mirrored angles, pairwise

    void Start() override;

    /// Whether the stored layout is the mirrored one.
    static bool Mirrored();
    /// `to` takes the anchors and the edge offsets of `from` (keeping its own pivot), so
    /// it covers the same rectangle.
    static void TakePlace(RectLayout& to, const RectLayout& from);
    /// `to` takes the local rotation (Euler angles) of `from`.
    static void TakeAngles(RectLayout& to, const RectLayout& from);

    static void Reflect(ClassBuilder<ChangeControl>& c) {
        c.Field("objTransform", &ChangeControl::objTransform)
            .Field("changeTransform", &ChangeControl::changeTransform)
            .Field("objTransformRotation", &ChangeControl::objTransformRotation)
            .Field("changeTransformRotation", &ChangeControl::changeTransformRotation);
    }
};

}  // namespace sniper
