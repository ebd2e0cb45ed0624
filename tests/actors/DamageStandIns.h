/*
 * Supplies minimal components under the names the game uses, each block guarded by a check for the
 * real header and marked by a macro that tests can look for. Reflect publishes the fields and
 * methods as strings and SNIPER_COMPONENT registers the class, which lets scenes and callers reach
 * them by name. A call made that way mostly just raises a public counter, which a test then reads
 * from the component. The two explosives also keep a destroyed flag, so repeated calls count once.
 */
#pragma once
// Stand-ins for the classes the health, projectile and counter code reaches by name, used
// only while the game's own class is not part of the build. Each records the calls it
// receives. A test that needs one is skipped once the real class has replaced it.
#include "platform/animation/Animator.h"
#include "platform/scene/Reflection.h"

#if !__has_include("actors/Behaviour_AI.h")
#define SNIPER_STANDIN_BEHAVIOUR_AI 1
namespace sniper {
class Behaviour_AI : public Component {
public:
    // Off by default, so an actor counts as a person unless its scene or the test sets this.
    bool it_is_vehicle = false;
    int hits = 0, deaths = 0;
    // Counts the hit first, then passes it to an Animator on the same object. Without an Animator
    // the hit is still counted and nothing is played.
    void got_hit() {
        ++hits;
        if (auto* a = GetComponent<Animator>()) a->SetTrigger("Hit");
    }
    void death_fun() { ++deaths; }
    static void Reflect(ClassBuilder<Behaviour_AI>& c) {
        // The strings are what callers look up. Renaming a member without keeping its string would
        // still compile, but the lookup by the old name would no longer find it.
        c.Field("it_is_vehicle", &Behaviour_AI::it_is_vehicle)
            .Method("got_hit", &Behaviour_AI::got_hit)
            .Method("death_fun", &Behaviour_AI::death_fun);
    }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::Behaviour_AI)
#endif

#if !__has_include("mission/mission_initial_work.h")
#define SNIPER_STANDIN_COMMANDS 1
namespace sniper {
class mission_initial_work : public Component {
public:
    // Nothing in this class changes the flag; a scene or a test has to set it.
    bool special_ending_bool = false;
    int afterHits = 0, carHalts = 0;
    void AfterHit() { ++afterHits; }
    void halt_car_fun() { ++carHalts; }
    static void Reflect(ClassBuilder<mission_initial_work>& c) {
        c.Field("special_ending_bool", &mission_initial_work::special_ending_bool)
            .Method("AfterHit", &mission_initial_work::AfterHit)
            .Method("halt_car_fun", &mission_initial_work::halt_car_fun);
    }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::mission_initial_work)
#endif

#if !__has_include("mission/GameStat.h")
#define SNIPER_STANDIN_GAMESTAT 1
namespace sniper {
class GameStat : public Component {
public:
    bool isLevelWin = false;
    bool playingLevelFirstTime = false;
    int completions = 0;
    // Counts each call, repeated ones too, and leaves isLevelWin alone, so a second completion
    // shows up as 2.
    void CompleteFun() { ++completions; }
    static void Reflect(ClassBuilder<GameStat>& c) {
        c.Field("isLevelWin", &GameStat::isLevelWin)
            .Field("playingLevelFirstTime", &GameStat::playingLevelFirstTime)
            .Method("CompleteFun", &GameStat::CompleteFun);
    }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::GameStat)
#endif

#if !__has_include("weapon/Gun.h")
#define SNIPER_STANDIN_GUN 1
namespace sniper {
class Gun : public Component {
public:
    // Zero until the scene gives a value, so a test that expects damage from the gun has to set
    // it.
    float gun_damage = 0.0f;
    int headShots = 0;
    void head_shot_responsive() { ++headShots; }
    static void Reflect(ClassBuilder<Gun>& c) {
        c.Field("gun_damage", &Gun::gun_damage).Method("head_shot_responsive", &Gun::head_shot_responsive);
    }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::Gun)
#endif

#if !__has_include("actors/explosive_barrel.h") && !__has_include("actors/_explosion.h")
#define SNIPER_STANDIN_EXPLOSIVES 1
namespace sniper {
class explosive_barrel : public Component {
public:
    bool destroyed = false;
    int explosions = 0;
    void explode() {
        // Two calls in a row leave explosions at 1, because the first sets destroyed and the
        // second returns here. A test can also set destroyed beforehand to get a spent barrel.
        if (destroyed) return;
        destroyed = true;
        ++explosions;
    }
    static void Reflect(ClassBuilder<explosive_barrel>& c) {
        c.Field("destroyed", &explosive_barrel::destroyed).Method("explode", &explosive_barrel::explode);
    }
};
class _explosion : public Component {
public:
    bool destroyed = false;
    int destructions = 0;
    void destroy_success() {
        // The same one-time rule as the barrel's: the flag is raised before the count, and later
        // calls leave both as they are.
        if (destroyed) return;
        destroyed = true;
        ++destructions;
    }
    static void Reflect(ClassBuilder<_explosion>& c) {
        c.Field("destroyed", &_explosion::destroyed).Method("destroy_success", &_explosion::destroy_success);
    }
};
}  // namespace sniper
SNIPER_COMPONENT(sniper::explosive_barrel)
SNIPER_COMPONENT(sniper::_explosion)
#endif
