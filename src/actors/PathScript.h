#pragma once
// A designer's path drawn in the editor: its colour and points. Nothing reads it in play.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class PathScript : public Component {
public:
    Color rayColor{1, 1, 1, 1};
    std::vector<Ref<Transform>> path;

    static void Reflect(ClassBuilder<PathScript>& c) {
        c.Field("rayColor", &PathScript::rayColor).Field("path", &PathScript::path);
    }
};

}  // namespace sniper
