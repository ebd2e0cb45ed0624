/*
 * Supplies the shared statement text with the brave-heart mode number and the cap on its stored
 * progress.
 */
#include "levels/AnimatedText_brave.h"

#include "core/GameProgress.h"
#include "core/mode_selection_script.h"

SNIPER_COMPONENT(sniper::AnimatedText_brave)

namespace sniper {

int AnimatedText_brave::Mode() const { return mode_selection_script::kBraveHeart; }

void AnimatedText_brave::CapProgress() { progress::ClampBraveProgress(); }

}  // namespace sniper
