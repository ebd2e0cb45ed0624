#pragma once
// An animator graph: the parameters, states and transitions of one controller file in
// content/controllers/<name>.yaml. Immutable once read; every animator that uses it shares
// it. The file format is described in AnimatorGraphReader.h and docs/content-controllers.md.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/Reflection.h"

namespace sniper {

enum class AnimatorParameterType : std::uint8_t { Bool, Int, Float, Trigger };

class AnimatorGraph {
public:
    /// Index of the pseudo-state "Any State" as the source of a transition.
    static constexpr int kAnyState = -1;

    struct Parameter {
        std::string name;
        AnimatorParameterType type = AnimatorParameterType::Bool;
        double defaultValue = 0;  ///< bools and triggers 0 or 1
    };

    /// A method called by name on the animator's object's components at a normalised time.
    struct Event {
        float time = 0;           ///< normalised time within one pass of the state, 0 to 1
        std::string method;
        bool hasArg = false;
        std::string argText;      ///< the argument as written
        CallArg arg;              ///< the argument read as int, float or bool when it is one
        /// The argument to pass to a method taking `kind` (strings get the text as written).
        CallArg ArgFor(ArgKind kind) const;
    };

    struct State {
        std::string name;
        float length = 1;         ///< seconds of one pass at speed 1
        bool loop = false;
        float speed = 1;          ///< multiplier on the animator's speed
        std::vector<Event> events;  ///< sorted by time
    };

    enum class Test : std::uint8_t { IsSet, IsNotSet, Greater, Less, Equals, NotEqual };

    struct Condition {
        int parameter = 0;        ///< index into parameters()
        Test test = Test::IsSet;
        double threshold = 0;     ///< for the comparisons
    };

    struct Transition {
        int from = kAnyState;     ///< state index, or kAnyState
        int to = 0;               ///< state index
        std::vector<Condition> conditions;  ///< all must hold
        bool hasExitTime = false;
        float exitTime = 0;       ///< normalised time of `from` at which it may fire
        bool canTransitionToSelf = false;  ///< Any-State transitions only
    };

    const std::string& name() const { return name_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const std::vector<State>& states() const { return states_; }
    /// Index of the state an animator starts in; -1 when the graph has no states.
    int defaultState() const { return defaultState_; }
    /// Index of the parameter or state named exactly `name`, or -1.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;
    /// Transitions out of `state`, in file order.
    const std::vector<Transition>& TransitionsFrom(int state) const { return fromState_[state]; }
    /// Transitions from "Any State", in file order; they are tried before a state's own.
    const std::vector<Transition>& AnyStateTransitions() const { return fromAny_; }
    /// Whether a transition waiting on an exit time leaves `state`, from it or from Any State
    /// (a state without one needs no look at its transitions while nothing else changes).
    bool HasExitTimeFrom(int state) const { return anyHasExitTime_ || stateHasExitTime_[state] != 0; }

private:
    friend class AnimatorGraphReader;
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using NameIndex = std::unordered_map<std::string, int, NameHash, std::equal_to<>>;

    std::string name_;
    std::vector<Parameter> parameters_;
    std::vector<State> states_;
    int defaultState_ = -1;
    std::vector<std::vector<Transition>> fromState_;  // one list per state
    std::vector<Transition> fromAny_;
    std::vector<char> stateHasExitTime_;  // one flag per state
    bool anyHasExitTime_ = false;
    NameIndex parameterIndex_;
    NameIndex stateIndex_;
};

}  // namespace sniper
