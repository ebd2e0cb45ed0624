#pragma once
// The common ground of a mode's statement text: it adds nothing to ModeStatementText, and
// the arcade statement is built on it.

#include "levels/ModeStatementText.h"

namespace sniper {

class Animated_Text : public ModeStatementText {
public:
    static void Reflect(ClassBuilder<Animated_Text>& c) { c.Base<ModeStatementText>(); }
};

}  // namespace sniper
