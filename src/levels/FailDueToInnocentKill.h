#pragma once
// The fail watch on an innocent actor: the moment the actor's health runs out, the mission
// is lost (the fail panel shows the mission's reason, by default "YOU KILLED AN
// INNOCENT."), the HUD's second top-level object goes away and, 1.7 s later, the HUD's
// killed-an-innocent sound plays. It acts once.
//
// Health is polled every frame while the component is switched on, so a level script that
// turns an innocent into a target simply switches this watch off.

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class DamageManager;

class FailDueToInnocentKill : public Component {
public:
    static constexpr float kSoundDelay = 1.7f;  ///< failure → the killed-an-innocent sound, s

    bool flag = false;          ///< watching: set when it first runs, cleared once it has failed
    Ref<DamageManager> health;  ///< the actor's health, found when it first runs (self, then parents)

    void Start() override;
    void Update() override;

    /// Plays the HUD's killed-an-innocent sound.
    void AfterFewSec();

    static void Reflect(ClassBuilder<FailDueToInnocentKill>& c);
};

}  // namespace sniper
