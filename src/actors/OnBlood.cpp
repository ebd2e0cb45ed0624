/*
 * Switches the blood object on through one delayed call scheduled in Start.
 */
#include "actors/OnBlood.h"

#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::OnBlood)

namespace sniper {

void OnBlood::Start() { Invoke("MyFun", Time); }

void OnBlood::MyFun() {
    if (blood) blood->SetActive(true);
}

}  // namespace sniper
