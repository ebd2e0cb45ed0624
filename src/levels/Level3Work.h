#pragma once
// The dog and the bag: a dog runs in with a bag of explosives and stops, barking, where it
// drops the bag; two men walk up, the real target picks the bag up (from then on he is the
// target, no longer an innocent) and walks off with it. The alarm sets `just_run`, which ends
// the walk-and-pick-up chain; so does the killing shot.

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Level3Work : public Component {
public:
    static constexpr float kDogSpeed = 1.5f;
    static constexpr float kWalkDelay = 0.5f, kBarkTime = 4.0f, kPickDelay = 7.5f;
    static constexpr float kBagInHandDelay = 2.0f, kWalkOnDelay = 3.0f;

    static inline Ref<Level3Work> instance;  ///< published when it first runs

    Ref<GameObject> Dog, DogsBag, RealBag, RealBag2, RealTarget, pasive_Target2;
    float dog_stoping_time = 5.0f;
    bool just_run = false;  ///< the alarm has gone off: the chain stops

    void Start() override;
    void OnDestroy() override;
    void DoWork();
    void StartWalking();
    void DoWork1();
    void RealBagOn();
    void DoWork2();
    void DogBarkingOff();

    static void Reflect(ClassBuilder<Level3Work>& c);

private:
    bool GoOn() const;  // not just_run and the killing shot not in flight
};

}  // namespace sniper
