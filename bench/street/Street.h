#pragma once
// A mission-shaped workload: a 120 x 120 m street of 6 m cells with a 6 x 10 x 6 m block on
// every fourth cell each way, and N actors walking loops of four random waypoints on its
// navigation mesh (drawn from seed 7), each with a capsule body, a trigger sphere and a
// blink timer of 0.15 s; one ray a physics step from (0, 20, -80) at a random actor,
// 5000 m long. Physics at 50 Hz, frames at 60 Hz.
//
// Two casts of the actors: bare (a kinematic capsule body moved along the path corners,
// as a general engine's script would) and with the game's whole actor logic (the
// behaviour controller walking its navigation agent, the human animator graph, health,
// the head, the mission roster listing everyone).

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/object/Math.h"

namespace sniper::bench {

enum class Cast { Bare, WithLogic };

struct Street {
    std::unique_ptr<Engine> engine;
    int actors = 0;
    /// How many rays hit something so far.
    int RayHits() const;
};

/// The street with `actors` actors of `cast`, built and one second under way.
Street MakeStreet(int actors, Cast cast);

}  // namespace sniper::bench
