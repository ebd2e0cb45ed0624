/*
 * Chains delayed calls, looked up by method name, to stage two gunmen on top of the inherited
 * siren script.
 */
#include "levels/level_1.h"

#include "actors/Behaviour_AI.h"
#include "levels/LevelKit.h"

SNIPER_COMPONENT(sniper::level_1)

namespace sniper {

using namespace levelkit;

void level_1::Start() {
    // This override replaces the siren script's own start, so that has to be called explicitly.
    SirenScript::Start();
    Invoke("enemy3_run", kRunDelay);
    Invoke("enemy1_stop", kReloadDelay);
}

void level_1::enemy3_run() {
    if (Behaviour_AI* ai = Ai(enemy3.get())) ai->run_fun();
    // Counted from the run, not the start: cover comes at about 1.0 + 2.5 = 3.5 s, after the
    // reload at 1.8 s.
    Invoke("enemy3_stop", kCoverDelay);
}

void level_1::enemy3_stop() {
    if (!enemy3) return;
    SetBool(enemy3.get(), "Run", false);
    SetBool(enemy3.get(), "takecover", true);
    if (Behaviour_AI* ai = Ai(enemy3.get())) ai->halt_position_only();
}

void level_1::enemy1_stop() {
    if (!enemy1) return;
    SetTrigger(enemy1.get(), "reload");
    if (Behaviour_AI* ai = Ai(enemy1.get())) ai->halt_position_only();
}

}  // namespace sniper
