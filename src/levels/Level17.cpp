/*
 * Plays a chain of timed steps: Start stills the wheels and swaps the HUD texts, then DoorOpen,
 * MyFun and MyFun1 follow, each queued by the step before. People change pose by swapping objects,
 * one going off as its counterpart comes on.
 */
#include "levels/Level17.h"

#include "actors/RotateTyre.h"
#include "levels/LevelKit.h"
#include "mission/UIManager.h"
#include "platform/object/Transform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITween.h"

SNIPER_COMPONENT(sniper::Level17)

namespace sniper {

using namespace levelkit;

void Level17::Start() {
    SetActive(RedImage, false);
    if (Tyre) {
        Transform* wheels = Tyre->transform();
        // Children past the fourth are left alone, and a car with fewer ends the loop early.
        for (int i = 0; i < kWheels && i < wheels->childCount(); ++i)
            if (auto* spin = wheels->GetChild(i)->gameObject()->GetComponent<RotateTyre>()) spin->SetEnabled(false);
    }
    if (UIManager* hud = UIManager::instance.get()) {
        if (hud->targetText) hud->targetText->gameObject()->SetActive(false);
        if (hud->level17_text) hud->level17_text->gameObject()->SetActive(true);
    }
    // Counted from Start, the door opens at 1.5 s and the swaps come at 4.5 s and 7.5 s.
    Invoke("DoorOpen", kDoorDelay);
}

void Level17::DoorOpen() {
    if (Door)
        if (auto* swing = Door->GetComponent<UITween>()) swing->SetEnabled(true);
    SetActive(Target1, true);
    Invoke("MyFun", kFirstOutDelay);
}

void Level17::MyFun() {
    SetActive(Target1, false);
    SetActive(Target1_2, true);
    SetActive(Target2, true);
    Invoke("MyFun1", kSecondOutDelay);
}

void Level17::MyFun1() {
    SetActive(Target2, false);
    SetActive(Target2_2, true);
}

void Level17::Reflect(ClassBuilder<Level17>& c) {
    // The registered method names must match the strings given to Invoke.
    c.Field("RedImage", &Level17::RedImage)
        .Field("Tyre", &Level17::Tyre)
        .Field("Door", &Level17::Door)
        .Field("Target1", &Level17::Target1)
        .Field("Target1_2", &Level17::Target1_2)
        .Field("Target2", &Level17::Target2)
        .Field("Target2_2", &Level17::Target2_2)
        .Method("DoorOpen", &Level17::DoorOpen)
        .Method("MyFun", &Level17::MyFun)
        .Method("MyFun1", &Level17::MyFun1);
}

}  // namespace sniper
