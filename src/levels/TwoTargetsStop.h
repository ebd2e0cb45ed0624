#pragma once
// Two targets who meet: the template stops each one where it stands (`StopTarget1`,
// `StopTarget2`, bound to its arrival) and starts that target's meeting pose, if the target
// is still alive. `Level2New_Z` (they talk) and `Level3New_Z` (a briefcase changes hands)
// differ only in the poses.

#include <string>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class TwoTargetsStop : public Component {
public:
    Ref<GameObject> target1, target2;

    void StopTarget1() { Stop(target1, Pose(1)); }
    void StopTarget2() { Stop(target2, Pose(2)); }

    static void Reflect(ClassBuilder<TwoTargetsStop>& c) {
        c.Field("target1", &TwoTargetsStop::target1)
            .Field("target2", &TwoTargetsStop::target2)
            .Method("StopTarget1", &TwoTargetsStop::StopTarget1)
            .Method("StopTarget2", &TwoTargetsStop::StopTarget2);
    }

protected:
    /// The animator bool target `which` (1 or 2) sets once stopped.
    virtual std::string Pose(int which) const { return {}; }

private:
    static void Stop(const Ref<GameObject>& target, const std::string& pose);
};

}  // namespace sniper
