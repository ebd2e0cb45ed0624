#pragma once
// A second form of the mirrored control layout: one list of controls and one list of
// their mirrored places. When it first runs with the stored "controlSide" at 1, each
// control takes the anchors, edge offsets and local rotation of its place, in one pass.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/RectLayout.h"

namespace sniper {

class ControllAlignment : public Component {
public:
    std::vector<Ref<RectLayout>> objTransform;     ///< controls that move in the mirrored layout
    std::vector<Ref<RectLayout>> changeTransform;  ///< their mirrored places, pairwise

    void Start() override;

    static void Reflect(ClassBuilder<ControllAlignment>& c) {
        c.Field("objTransform", &ControllAlignment::objTransform)
            .Field("changeTransform", &ControllAlignment::changeTransform);
    }
};

}  // namespace sniper
