/*
 * Ties the shared statement text to arcade mode, noting the chosen index before passing it to the
 * base.
 */
#include "levels/AnimatedText_arcade.h"

#include "core/GameProgress.h"
#include "core/mode_selection_script.h"

SNIPER_COMPONENT(sniper::AnimatedText_arcade)

namespace sniper {

int AnimatedText_arcade::Mode() const { return mode_selection_script::kArcade; }

void AnimatedText_arcade::CapProgress() { progress::ClampArcadeProgress(); }

void AnimatedText_arcade::mission_heading(int val) {
    // Another mode's index must not replace the arcade one.
    if (InOwnMode()) stringIndex = val;
    ModeStatementText::mission_heading(val);
}

}  // namespace sniper
