#pragma once
// The parameter values of one animator: those its graph declares (indexed as in the graph,
// starting at their defaults) and any other name game code sets, which is stored as it is
// set and read back like a declared one. Setting never fails: a value of another type is
// converted to the declared type (floats truncate toward zero for ints; any non-zero value
// is true); an undeclared parameter takes the type it was last set with.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorGraph.h"

namespace sniper {

class AnimatorParameters {
public:
    /// Switches to `graph`'s declared parameters (defaults first, then any value already
    /// set under the same name is kept). `graph` may be null: everything is undeclared.
    void Bind(const AnimatorGraph* graph);

    void Set(std::string_view name, AnimatorParameterType type, double value);
    /// The value (bools and triggers 0 or 1); 0 for a name never set nor declared.
    double Get(std::string_view name) const;

    /// Value of the graph's parameter `index`.
    double At(int index) const { return slots_[index].value; }
    /// Clears a trigger consumed by a transition.
    void Clear(int index) {
        slots_[index].value = 0;
        ++version_;
    }
    /// Changes with every binding, set and clear: a transition test whose outcome rests
    /// on the values alone need not run again while it stays the same.
    std::uint64_t version() const { return version_; }

private:
    struct Slot {
        std::string name;
        AnimatorParameterType type;
        double value;
    };
    const Slot* Find(std::string_view name) const;
    int FindUndeclared(std::string_view name) const;  // slot index or -1
    static double Convert(AnimatorParameterType to, double value);

    const AnimatorGraph* graph_ = nullptr;  // shared, outlives the binding
    std::vector<Slot> slots_;               // the graph's parameters first, in its order
    std::uint64_t version_ = 0;
};

}  // namespace sniper
