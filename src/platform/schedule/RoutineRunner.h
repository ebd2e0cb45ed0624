#pragma once
// Runs the routines of every component: the frame's routine step resumes each one whose
// wait is over, deepest nested routine first.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/schedule/Routine.h"

namespace sniper {

class Component;
using RoutineId = std::uint32_t;

class RoutineRunner {
public:
    ~RoutineRunner();
    /// Takes the routine, runs it up to its first wait; 0 when it already finished.
    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(Component& owner);
    bool IsRunning(RoutineId id) const;
    /// Resumes every routine whose wait is over (game time `now`, real time `real`,
    /// frame `frame`). Routines started during the step wait for the next one.
    void Step(double now, double real, std::int64_t frame);
    std::size_t runningCount() const;
    void Clear();

private:
    // Entries stay where they are while a routine runs: a routine may start, stop or end
    // others (and so grow or shrink the list) in the middle of its own step.
    struct Entry {
        RoutineId id;
        Ref<Component> owner;
        Routine::Handle root;
        bool running = false;         // being resumed right now
        bool stopRequested = false;   // stopped while running: destroyed after it yields
        bool removed = false;         // finished or stopped during a step; dropped after it
    };
    bool Advance(Entry& e, double now, double real, std::int64_t frame);
    static void Destroy(Routine::Handle root);
    Entry* Find(RoutineId id) const;
    void Remove(Entry& e);
    void ForgetOwned(Entry& e);

    std::vector<std::unique_ptr<Entry>> routines_;
    RoutineId nextId_ = 1;
    bool stepping_ = false;  // removals wait for the end of the step
};

}  // namespace sniper
