#pragma once
// An object only high-tier phones show: below the high tier it switches itself off when
// it first runs.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class TurnOffOnLowEndDevice : public Component {
public:
    void Start() override;

    static void Reflect(ClassBuilder<TurnOffOnLowEndDevice>&) {}
};

}  // namespace sniper
