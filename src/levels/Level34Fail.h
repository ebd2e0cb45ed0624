#pragma once
// The foot of the prison wall: the first living climber to reach it stops every climber
// where he is (their climb is switched off and their bodies frozen). It fails nothing
// itself; a dead climber falling here changes nothing.

#include <vector>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level34Fail : public Component {
public:
    std::vector<Ref<GameObject>> enemies;

    void OnTriggerEnter(Collider* other) override;

    static void Reflect(ClassBuilder<Level34Fail>& c) { c.Field("enemies", &Level34Fail::enemies); }
};

}  // namespace sniper
