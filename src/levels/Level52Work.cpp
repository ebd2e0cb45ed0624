/*
 * Starts the helicopter and its sound once, then checks the three parachutists every frame. A man
 * out of health has his parachute hidden and his LevelFailOnCubeTouch switched off, so that his
 * falling body cannot set off that component's touch check.
 */
#include "levels/Level52Work.h"

#include "actors/heli_fly.h"
#include "levels/LevelFailOnCubeTouch.h"
#include "levels/LevelKit.h"

SNIPER_COMPONENT(sniper::Level52Work)

namespace sniper {

using namespace levelkit;

void Level52Work::Start() {
    if (auto* mover = heli ? heli->GetComponent<heli_fly>() : nullptr) {
        // The speed is set before the mover is enabled, so it does not start flying at its old
        // speed.
        mover->speed = kHeliSpeed;
        mover->SetEnabled(true);
    }
    Play(heli_sound);
}

void Level52Work::Update() {
    // Pairs each man with his own parachute by pointer, which avoids copying the Refs on every
    // frame.
    const std::pair<const Ref<GameObject>*, const Ref<GameObject>*> jumpers[] = {
        {&enemy1, &enemy1_parachute}, {&enemy2, &enemy2_parachute}, {&enemy3, &enemy3_parachute}};
    for (const auto& [enemy, parachute] : jumpers) {
        if (!HealthOut(enemy->get())) continue;
        // There is no one-time flag: this repeats each frame while the man is out of health, with
        // the same result.
        SetActive(*parachute, false);
        if (auto* watch = (*enemy)->GetComponent<LevelFailOnCubeTouch>()) watch->SetEnabled(false);
    }
}

void Level52Work::Reflect(ClassBuilder<Level52Work>& c) {
    using L = Level52Work;
    c.Field("heli", &L::heli)
        .Field("enemy1", &L::enemy1)
        .Field("enemy2", &L::enemy2)
        .Field("enemy3", &L::enemy3)
        .Field("enemy1_parachute", &L::enemy1_parachute)
        .Field("enemy2_parachute", &L::enemy2_parachute)
        .Field("enemy3_parachute", &L::enemy3_parachute)
        .Field("heli_sound", &L::heli_sound);
}

}  // namespace sniper
