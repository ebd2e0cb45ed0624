#pragma once
// An ambush street: a second after the start one gunman runs for cover and takes it, and
// another stops to reload. A siren (sounded by the scene) stops when the fight is over or
// the alarm calls `stop_siren()`.

#include "levels/SirenScript.h"
#include "platform/object/GameObject.h"

namespace sniper {

class level_1 : public SirenScript {
public:
    static constexpr float kRunDelay = 1.0f, kCoverDelay = 2.5f, kReloadDelay = 1.8f;

    Ref<GameObject> enemy1, enemy3;

    void Start() override;
    void enemy3_run();
    void enemy3_stop();
    void enemy1_stop();

    static void Reflect(ClassBuilder<level_1>& c) {
        c.Base<SirenScript>()
            .Field("enemy1", &level_1::enemy1)
            .Field("enemy3", &level_1::enemy3)
            .Method("enemy3_run", &level_1::enemy3_run)
            .Method("enemy3_stop", &level_1::enemy3_stop)
            .Method("enemy1_stop", &level_1::enemy1_stop);
    }

protected:
    bool PlaysOnStart() const override { return false; }
};

}  // namespace sniper
