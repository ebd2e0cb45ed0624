#pragma once
// Stand-ins for the explosives the projectile reaches by class name (the barrel and the
// vehicle's breakup), registered only while the game has no class of that name. Like the
// real ones they go off once and then read `destroyed`, the flag the projectile checks
// before setting one off; the tests check that flag, so they run unchanged against the
// game's own classes once those exist.
#include "platform/scene/Reflection.h"

#if !__has_include("actors/explosive_barrel.h") && !__has_include("effects/explosive_barrel.h") && \
    !__has_include("levels/explosive_barrel.h")
namespace sniper {
class explosive_barrel : public Component {
public:
    bool destroyed = false;
    void explode() { destroyed = true; }
    static void Reflect(ClassBuilder<explosive_barrel>& c) {
        c.Field("destroyed", &explosive_barrel::destroyed).Method("explode", &explosive_barrel::explode);
    }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::explosive_barrel)
#endif

#if !__has_include("actors/_explosion.h") && !__has_include("effects/_explosion.h") && \
    !__has_include("levels/_explosion.h")
namespace sniper {
class _explosion : public Component {
public:
    bool destroyed = false;
    void destroy_success() { destroyed = true; }
    static void Reflect(ClassBuilder<_explosion>& c) {
        c.Field("destroyed", &_explosion::destroyed).Method("destroy_success", &_explosion::destroy_success);
    }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::_explosion)
#endif
