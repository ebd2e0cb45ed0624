#pragma once
// An animator: plays the states of an animator graph (its `controller`) on layer 0,
// switching state through the graph's transitions as its parameters change, and calling
// methods by name on its object's components at the graph's event times.
//
// The animation service advances every live animator in frame step 5 by the scaled
// frame time: first the transitions are tested (at most one fires per step; Any-State
// transitions first, then the current state's, in file order), then the normalised time
// advances by dt * speed * state speed / state length, and the events whose time was
// passed in that advance fire. Transitions are instantaneous (no blending). Normalised
// time keeps growing past 1: on a looping state 1.5 is half way through the second pass.
// With time scale 0 nothing advances and nothing switches.
//
// Parameters are addressed by exact name; a name the graph does not declare is still
// stored and read back (see AnimatorParameters). The state and parameters survive
// disabling the animator or its object. No clip carries root motion, so `applyRootMotion`
// is stored for game code to read and moves nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorParameters.h"
#include "platform/animation/DrivenList.h"
#include "platform/object/Component.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class Animator : public Component {
public:
    // --- designer fields ----------------------------------------------------------------
    AnimatorController controller;  ///< the graph played; none: no states, parameters still stored
    float speed = 1.0f;             ///< playback multiplier; 0 holds the pose, negatives act as 0
    bool applyRootMotion = false;   ///< stored only: no clip carries root motion

    // --- parameters ----------------------------------------------------------------------
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    /// Sets a trigger; it stays set until a transition that tests it fires, or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    // --- states on layer 0 -----------------------------------------------------------------
    /// Jumps to `state` at `normalizedTime` (no transition); an unknown state does nothing.
    void Play(std::string_view state, float normalizedTime = 0.0f);
    bool HasState(std::string_view state) const;
    bool IsInState(std::string_view state) const;
    /// The current state's name; "" without a graph.
    std::string_view CurrentStateName() const;
    /// Normalised time in the current state: 0 on entry, 1 after one pass (grows past 1).
    float CurrentNormalizedTime() const;

    /// One animation step of `dt` scaled seconds (called by the animation service).
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;
    ~Animator() override;

    static void Reflect(ClassBuilder<Animator>& c);

private:
    friend class AnimationService;
    void EnsureBound() const;
    void Enter(int state, double normalizedTime);
    // Before a step every transition may fire; after it only those waiting on an exit time.
    bool TryTransitions(bool exitTimesOnly = false);
    void Take(const AnimatorGraph::Transition& t);
    bool Passes(const AnimatorGraph::Transition& t) const;
    bool ExitTimeReached(const AnimatorGraph::Transition& t) const;
    /// Whether the last advance passed normalised time `point`.
    bool Crossed(double point) const;
    void FireEvents();
    void ReportState() const;
    void PlayByName(const std::string& state) { Play(state); }
    void SetTriggerByName(const std::string& name) { SetTrigger(name); }
    void ResetTriggerByName(const std::string& name) { ResetTrigger(name); }

    // Runtime, bound lazily to the controller's graph on first use.
    mutable const AnimatorGraph* bound_ = nullptr;
    mutable AnimatorParameters params_;
    mutable int state_ = -1;        // index in the graph, -1 without a graph
    mutable double time_ = 0;            // normalised time in the state
    mutable double stepFrom_ = 0;        // normalised time before the last advance
    mutable bool entryPending_ = true;   // no advance yet since the state was entered
    bool lastFromEntry_ = false;         // the last advance started at the entry (inclusive)
    mutable std::uint32_t entries_ = 0;  // counts state entries; events stop when it changes
    // The parameters' version and the entry at which the transitions without an exit time
    // were last all refused.
    std::uint64_t testedVersion_ = ~std::uint64_t{0};
    std::uint32_t testedEntry_ = 0;
    DrivenList<Animator>::Membership membership_;
};

}  // namespace sniper
