#pragma once
// The blood pool under a corpse: a second after it appears it slides under the hips
// (keeping its own height) and starts its spreading animation.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class blood_clot_script : public Component {
public:
    Ref<GameObject> body_part_to_follow;  ///< the "mixamorig:Hips" bone beside it, found at start
    bool work_done = false;               ///< the pool has been scheduled

    void Start() override;
    void Update() override;
    void make_blood();

    static void Reflect(ClassBuilder<blood_clot_script>& c) {
        c.Field("body_part_to_follow", &blood_clot_script::body_part_to_follow)
            .Field("work_done", &blood_clot_script::work_done)
            .Method("make_blood", &blood_clot_script::make_blood);
    }
};

}  // namespace sniper
