#pragma once
// The stop box where Rick meets his buyer: the first target to walk into it stops there and
// starts talking; the box then switches itself off and clears its flag, which tells
// `Level26Work` that the conversation has begun.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class StopManForLevel26 : public Component {
public:
    bool flag = false;  ///< set when it first runs; cleared when someone has stopped here

    void Start() override { flag = true; }
    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<StopManForLevel26>& c) { c.Field("flag", &StopManForLevel26::flag); }
};

}  // namespace sniper
