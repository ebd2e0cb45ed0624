#pragma once
// Stand-ins for the mission level scripts that the alarm reactions reach by class name,
// used only while the game's own script is not part of the build. Each records what the
// alarm did to it. A test that needs one is skipped once the real script replaces it.
#include "platform/scene/Reflection.h"

#if !__has_include("levels/level_16.h")
#define SNIPER_STANDIN_LEVEL_16 1
namespace sniper {
class level_16 : public Component {
public:
    int sirenStops = 0;
    void stop_siren() { ++sirenStops; }
    static void Reflect(ClassBuilder<level_16>& c) { c.Method("stop_siren", &level_16::stop_siren); }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::level_16)
#endif

#if !__has_include("levels/level_20.h")
#define SNIPER_STANDIN_LEVEL_20 1
namespace sniper {
class level_20 : public Component {
public:
    int sirenStops = 0;
    void stop_siren() { ++sirenStops; }
    static void Reflect(ClassBuilder<level_20>& c) { c.Method("stop_siren", &level_20::stop_siren); }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::level_20)
#endif

#if !__has_include("levels/Level22Work.h")
#define SNIPER_STANDIN_LEVEL22WORK 1
namespace sniper {
class Level22Work : public Component {
public:
    bool target_on_ground = false;
    static void Reflect(ClassBuilder<Level22Work>& c) { c.Field("target_on_ground", &Level22Work::target_on_ground); }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::Level22Work)
#endif

#if !__has_include("levels/Level27Work.h")
#define SNIPER_STANDIN_LEVEL27WORK 1
namespace sniper {
class Level27Work : public Component {
public:
    bool ai_bool = false;
    static void Reflect(ClassBuilder<Level27Work>& c) { c.Field("ai_bool", &Level27Work::ai_bool); }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::Level27Work)
#endif

#if !__has_include("levels/Level28Work.h")
#define SNIPER_STANDIN_LEVEL28WORK 1
namespace sniper {
class Level28Work : public Component {
public:
    int animations = 0, sirenStops = 0;
    void DoAnimation() { ++animations; }
    void stop_siren() { ++sirenStops; }
    static void Reflect(ClassBuilder<Level28Work>& c) {
        c.Method("DoAnimation", &Level28Work::DoAnimation).Method("stop_siren", &Level28Work::stop_siren);
    }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::Level28Work)
#endif

#if !__has_include("levels/Level3Work.h")
#define SNIPER_STANDIN_LEVEL3WORK 1
namespace sniper {
class Level3Work : public Component {
public:
    bool just_run = false;
    static void Reflect(ClassBuilder<Level3Work>& c) { c.Field("just_run", &Level3Work::just_run); }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::Level3Work)
#endif
