#pragma once
// The armed criminals' last stand: the first frame on which exactly one target is left,
// every object tagged "Criminal" turns on the player and a flash cycle over `enemyGuns`
// starts a second later. From then on the player's health drains a step every frame while
// his gun is usable and no bullet of his is flying. When the health is out the drain
// stops and, while the gun is usable, the mission is lost once (only while `FailFlag` is set).

#include <vector>

#include "levels/ReturnFireScript.h"

namespace sniper {

class Level9Work : public ReturnFireScript {
public:
    static constexpr float kFirstFlash = 1.0f;
    static constexpr float kInterval = 1.0f;
    static constexpr int kYaw = 148;
    static constexpr int kPitch = -28;

    std::vector<Ref<GameObject>> enemyGuns;  ///< the criminals' guns; first child is the flash
    bool firing = false;                     ///< the criminals have opened fire

    void Start() override;
    void Update() override;

    static void Reflect(ClassBuilder<Level9Work>& c);

private:
    void OpenFire();
};

}  // namespace sniper
