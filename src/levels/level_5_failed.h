#pragma once
// The two flags the hand-over street shares between its scripts: `check1` is raised and
// `check` lowered when the hand-over script first runs.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class level_5_failed : public Component {
public:
    static inline bool check = false;
    static inline bool check1 = false;

    static void Reflect(ClassBuilder<level_5_failed>&) {}
};

}  // namespace sniper
