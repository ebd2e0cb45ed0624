#pragma once
// A pre-broken object that holds together for `time` seconds and then collapses: its
// rigid bodies are kinematic from its first frame until the delay has passed.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Explosion : public Component {
public:
    std::vector<Ref<Rigidbody>> bodies;  ///< the pieces in its hierarchy, found when it first runs
    float time = 0.0f;                   ///< delay before the collapse, s
    float currentTime = 0.0f;            ///< game time of its first frame, s

    void Start() override;
    void Update() override;

    static void Reflect(ClassBuilder<Explosion>& c);

private:
    void SetKinematic(bool kinematic);
};

}  // namespace sniper
