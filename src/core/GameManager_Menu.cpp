/*
 * Forwards the button press to the scene-advance helper that NextSceneLoad also uses.
 */
#include "core/GameManager_Menu.h"

#include "core/NextSceneLoad.h"

SNIPER_COMPONENT(sniper::GameManager_Menu)

namespace sniper {

void GameManager_Menu::Play_btn() { LoadNextSceneInBuild(); }

}  // namespace sniper
