#pragma once
// Why a mission was lost, in the automatic player's words, from what the player can see: a
// person it knows was an innocent lying dead, the health bar of a player worn down by the
// enemies' fire at 0, no shot fired at all, or else the mission's own rule as the fail panel states it.

#include <string>

namespace sniper {
class GameObject;
class UIManager;
}  // namespace sniper

namespace sniper::autoplay {

/// `shots`: fire presses in this try; `reason`: the fail panel's text.
std::string LossCause(const UIManager& hud, int shots, const std::string& reason);

/// Whether the actor is firing at the player (its animator's shooting pose is on).
bool FiringAtPlayer(const GameObject& actor);

}  // namespace sniper::autoplay
