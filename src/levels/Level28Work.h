#pragma once
// Campaign mission 28: a policeman held at gunpoint, with a siren. The siren plays from the
// start and stops when the alarm calls `stop_siren()` or once the fight is over. Unless the
// killing shot is in flight, `PoliceManDeadTime` seconds after the start the policeman is
// shot, and the mission is lost. The alarm (the player's first shot) makes `White` and
// `Black` nervous; two seconds later they face the player and fire, and the player's
// health ticks down by 5 every half second. A player worn down to 0 before the deadline
// no longer saves nor loses the policeman: the drain itself fails nothing.

#include "levels/ReturnFireScript.h"
#include "platform/audio/AudioSource.h"

namespace sniper {

class Level28Work : public ReturnFireScript {
public:
    static constexpr float kFireDelay = 2.0f;      ///< s from the alarm to the volley
    static constexpr float kDrainPeriod = 0.5f;    ///< s between ticks
    static constexpr float kDrainPerTick = 5.0f;

    static inline Ref<Level28Work> instance;  ///< published when it first runs

    Ref<GameObject> White, Black;      ///< the two gunmen
    Ref<GameObject> Policeman;         ///< the hostage
    Ref<GameObject> PlayerCube;        ///< where the gunmen aim
    Ref<AudioSource> police_siren_sound;
    float PoliceManDeadTime = 30.0f;   ///< s from the start to the execution

    Level28Work() { DeadFlag = true; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    virtual void stop_siren();
    /// The alarm has gone off: the gunmen get nervous, and fire 2 s later.
    virtual void DoAnimation();
    void DoWork();
    /// One tick of the drain; it always schedules the next.
    void DecreaseHealth();
    /// The execution, unless the killing shot is flying or the player is worn down.
    void PoliceDie();

    static void Reflect(ClassBuilder<Level28Work>& c);

private:
    bool counterArmed_ = false;
    bool sirenDone_ = false;
};

}  // namespace sniper
