#pragma once
// Two pairs of gunmen, `Blue` with `Black` and `BlackBald` with `White`: when one of a pair
// falls, his partner (if still there) turns on the player two seconds later and fires, and
// the player loses 5 health every second for as long as that shooter stands, each hit
// shown by the shooter's muzzle object growing. `Blue` stops walking before he fires, and
// `Blue` and `White` draw their guns. The boss walks off half a second into the mission
// and again when only one target is left (if he is there and not dead). When the health is
// out the mission is lost, once.

#include "levels/ReturnFireScript.h"

namespace sniper {

class Level29Work : public ReturnFireScript {
public:
    static constexpr float kHideBossDelay = 0.5f;
    static constexpr float kArmDelay = 1.0f;
    static constexpr float kPartnerDelay = 2.0f;   ///< s from a fall to the partner's fire
    static constexpr float kDrainStart = 0.5f;     ///< s from opening fire to the first tick
    static constexpr float kDrainPeriod = 1.0f;
    static constexpr float kDrainPerTick = 5.0f;

    Ref<GameObject> Blue, Black, BlackBald, White, Boss;
    Ref<GameObject> PlayerCube;
    Ref<GameObject> BlueGun1, BlueGun2, WhiteGun1, WhiteGun2;  ///< holstered and drawn guns
    Ref<GameObject> BlackMuzzle, BlueMuzzle, BlackBaldMuzzle, WhiteMuzzle;  ///< carry a scale tween
    bool flag1 = false;  ///< first pair armed
    bool flag2 = false;  ///< second pair armed
    bool bossFlag = true;///< the boss still waits for the last-target walk

    Level29Work() { PlayerDeadFlag = true; }

    void Start() override;
    void Update() override;

    void HideBoss();
    void SetFlag();
    void StartFiringBlack();
    void StartFiringBlue();
    void StartFiringBlackBald();
    void StartFiringWhite();
    void DecreaseHealthByBlack();
    void DecreaseHealthByBlue();
    void DecreaseHealthByBlackBald();
    void DecreaseHealthByWhite();

    static void Reflect(ClassBuilder<Level29Work>& c);

private:
    void BossWalks();
    void OpenFire(const Ref<GameObject>& shooter, const char* drain);
    void Tick(const Ref<GameObject>& shooter, const Ref<GameObject>& muzzle, const char* drain);
};

}  // namespace sniper
