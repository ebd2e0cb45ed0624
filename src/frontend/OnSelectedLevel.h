#pragma once
// Sits on the level selection's mission panels. When it first runs it reads the selected
// campaign mission ("level_num") and does nothing with it; it changes nothing in the game.

#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class OnSelectedLevel : public Component {
public:
    void Start() override;

    static void Reflect(ClassBuilder<OnSelectedLevel>&) {}
};

}  // namespace sniper
