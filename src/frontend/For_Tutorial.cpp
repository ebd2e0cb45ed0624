/*
 * Switches on the tutorial's four pointer objects together, skipping those the scene leaves unset,
 * and never hides them again itself.
 */
#include "frontend/For_Tutorial.h"

#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::For_Tutorial)

namespace sniper {

void For_Tutorial::ShowAll() {
    for (const Ref<GameObject>* pointer :
         {&tutorial_mainmenu, &tutorial_gunselection, &tutorial_modeselection, &tutorial_levelselectoin})
        if (*pointer) (*pointer)->SetActive(true);
}

}  // namespace sniper
