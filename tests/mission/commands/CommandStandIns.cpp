// Stand-ins for the classes the roster reaches by name, registered only while the game's
// own class is not part of the build: the zombie health component.
// Tests reach them by name, as the roster does, so they run unchanged against the real
// classes.
#include "platform/scene/Reflection.h"

#if !__has_include("zombie/DamageManager_zombies.h")
namespace sniper {
class DamageManager_zombies : public Component {
public:
    int hp = 100;
    static void Reflect(ClassBuilder<DamageManager_zombies>& c) { c.Field("hp", &DamageManager_zombies::hp); }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::DamageManager_zombies)
#endif
