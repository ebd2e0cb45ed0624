#pragma once
// The fence's trigger volume: a zombie that reaches it stops and attacks, and while any
// zombie stands in it the alarm sounds and the fence wears down (the zombie game reads
// `Level_zombie_work::hiting`).

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class zombie_start_hiting : public Component {
public:
    static inline Ref<zombie_start_hiting> instance;  ///< published when it first runs

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider* other) override;
    void OnTriggerStay(Collider* other) override;

    static void Reflect(ClassBuilder<zombie_start_hiting>&) {}
};

}  // namespace sniper
