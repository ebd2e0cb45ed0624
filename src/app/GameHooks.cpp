/*
 * One shared table, constructed on the first call, hence ready for any static initialiser.
 */
#include "app/GameHooks.h"

namespace sniper::app {

GameHooks& Hooks() {
    static GameHooks hooks;
    return hooks;
}

}  // namespace sniper::app
