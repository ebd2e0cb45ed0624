#pragma once
// The HUD's target line for the selected campaign mission.

#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/Text.h"

namespace sniper {

class ShowingTargerText : public Component {
public:
    Ref<Text> TargetText;            ///< where the target line goes
    std::vector<std::string> Texts;  ///< one line per campaign mission, by index

    void Start() override;

    static void Reflect(ClassBuilder<ShowingTargerText>& c) {
        c.Field("TargetText", &ShowingTargerText::TargetText).Field("Texts", &ShowingTargerText::Texts);
    }
};

}  // namespace sniper
