#pragma once
// A blast effect kept on one mission's ragdoll; the mission's own script shows it.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level23BodyHitBlastOnRagdoll : public Component {
public:
    Ref<GameObject> Blast;  ///< the blast effect

    static void Reflect(ClassBuilder<Level23BodyHitBlastOnRagdoll>& c) {
        c.Field("Blast", &Level23BodyHitBlastOnRagdoll::Blast);
    }
};

}  // namespace sniper
