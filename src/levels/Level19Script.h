#pragma once
// A trigger volume on the way to the media van: the first time the real target walks into
// it, every civilian who can be scared panics.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level19Script : public Component {
public:
    static constexpr const char* kRealTarget = "Real Target";

    bool done = false;  ///< the panic has been sent

    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<Level19Script>& c) { c.Field("done", &Level19Script::done); }
};

}  // namespace sniper
