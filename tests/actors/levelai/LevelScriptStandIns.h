#pragma once
// The mission level scripts that the alarm reactions reach. The siren and animation calls
// are counted by probes derived from the game's own scripts.
#include "platform/scene/Reflection.h"

#include "levels/Level22Work.h"
#include "levels/Level27Work.h"
#include "levels/Level28Work.h"
#include "levels/Level3Work.h"
#include "levels/level_16.h"
#include "levels/level_20.h"

namespace sniper::test {

/// Counts the alarm's `stop_siren` calls on a siren script, then lets the script stop it.
template <class Script> class SirenProbe : public Script {
public:
    int sirenStops = 0;
    void stop_siren() {
        ++sirenStops;
        Script::stop_siren();
    }
};
class Level16Probe : public SirenProbe<level_16> {
public:
    static void Reflect(ClassBuilder<Level16Probe>& c) { c.Base<level_16>().Method("stop_siren", &Level16Probe::stop_siren); }
};
class Level20Probe : public SirenProbe<level_20> {
public:
    static void Reflect(ClassBuilder<Level20Probe>& c) { c.Base<level_20>().Method("stop_siren", &Level20Probe::stop_siren); }
};

/// Counts the alarm's `DoAnimation` and `stop_siren` calls on the mission 28 script.
class Level28Probe : public Level28Work {
public:
    int animations = 0, sirenStops = 0;
    void DoAnimation() {
        ++animations;
        Level28Work::DoAnimation();
    }
    void stop_siren() {
        ++sirenStops;
        Level28Work::stop_siren();
    }
    static void Reflect(ClassBuilder<Level28Probe>& c) {
        c.Base<Level28Work>().Method("DoAnimation", &Level28Probe::DoAnimation).Method("stop_siren", &Level28Probe::stop_siren);
    }
};

}  // namespace sniper::test
SNIPER_COMPONENT(sniper::test::Level16Probe)
SNIPER_COMPONENT(sniper::test::Level20Probe)
SNIPER_COMPONENT(sniper::test::Level28Probe)
