#pragma once
// A mission's script slot with nothing to stage: the template carries it, and it does
// nothing of its own.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class level42work : public Component {
public:
    static void Reflect(ClassBuilder<level42work>&) {}
};

}  // namespace sniper
