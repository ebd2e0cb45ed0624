#pragma once
// The mission level scripts that the alarm reactions reach by class name: the game's own
// script where it is part of the build, else a stand-in with the same fields and methods.
// The siren and animation calls are counted by probes derived from whichever of the two
// is built, so the tests run the same either way.
#include "platform/scene/Reflection.h"

#if !__has_include("levels/level_16.h")
namespace sniper {
class level_16 : public Component {
public:
    void stop_siren() {}
    static void Reflect(ClassBuilder<level_16>& c) { c.Method("stop_siren", &level_16::stop_siren); }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::level_16)
#else
#include "levels/level_16.h"
#endif

#if !__has_include("levels/level_20.h")
namespace sniper {
class level_20 : public Component {
public:
    void stop_siren() {}
    static void Reflect(ClassBuilder<level_20>& c) { c.Method("stop_siren", &level_20::stop_siren); }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::level_20)
#else
#include "levels/level_20.h"
#endif

#if !__has_include("levels/Level22Work.h")
namespace sniper {
class Level22Work : public Component {
public:
    bool target_on_ground = false;
    static void Reflect(ClassBuilder<Level22Work>& c) { c.Field("target_on_ground", &Level22Work::target_on_ground); }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::Level22Work)
#else
#include "levels/Level22Work.h"
#endif

#include "levels/Level27Work.h"
#include "levels/Level28Work.h"

#if !__has_include("levels/Level3Work.h")
namespace sniper {
class Level3Work : public Component {
public:
    bool just_run = false;
    static void Reflect(ClassBuilder<Level3Work>& c) { c.Field("just_run", &Level3Work::just_run); }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::Level3Work)
#else
#include "levels/Level3Work.h"
#endif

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
