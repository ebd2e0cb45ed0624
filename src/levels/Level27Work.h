#pragma once
// Campaign mission 27: the gang turns on the player. The first frame on which exactly two
// targets are left, or once the alarm (the player's first shot) has set `ai_bool`, the
// crowd panics and a second later every target still there stops, faces the player and
// opens fire. From then on, every frame while the gun is usable and no decisive bullet is
// flying, the player's health drains a step; when it is out the mission is lost, once.

#include "levels/ReturnFireScript.h"

namespace sniper {

class Level27Work : public ReturnFireScript {
public:
    static constexpr float kOpenFireDelay = 1.0f;  ///< s from the trigger to the volley

    static inline Ref<Level27Work> instance;  ///< published when it first runs

    bool flag = false;      ///< armed: still waiting for the trigger
    bool ai_bool = false;   ///< set by the alarm reaction
    bool shooting = false;  ///< the gang has opened fire

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Every target still there stops, faces the player and fires.
    void starts_shooting();

    static void Reflect(ClassBuilder<Level27Work>& c);
};

}  // namespace sniper
