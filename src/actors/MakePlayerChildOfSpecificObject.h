#pragma once
// The player boards a vehicle: when it first runs it takes the object tagged "Player" and,
// `timeForChildMaking` seconds later (finding it again if it has gone), parents it to
// `parentObject`, so the rig rides along.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class MakePlayerChildOfSpecificObject : public Component {
public:
    Ref<GameObject> parentObject;
    Ref<GameObject> childObject;
    float timeForChildMaking = 0.0f;  ///< s from the first run

    void Start() override;
    /// Parents the player to `parentObject`.
    void MakeChild();

    static void Reflect(ClassBuilder<MakePlayerChildOfSpecificObject>& c);
};

}  // namespace sniper
