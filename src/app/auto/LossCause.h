#pragma once
// Why a mission was lost, in the automatic player's words, from what the player can see: a
// person it knows was an innocent lying dead, the blood on the screen of a player worn down
// by fire, no shot fired at all, or else the mission's own rule as the fail panel states it.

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
