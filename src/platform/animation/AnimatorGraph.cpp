/*
 * Looks up a graph's parameters and states by exact name, and picks the form in which an event
 * passes its argument.
 */
#include "platform/animation/AnimatorGraph.h"

namespace sniper {

CallArg AnimatorGraph::Event::ArgFor(ArgKind kind) const {
    if (!hasArg) return CallArg{};
    // An argument written 1.50 reaches a string method as "1.50", not as a number.
    if (kind == ArgKind::String) return argText;
    return arg;
}

int AnimatorGraph::FindParameter(std::string_view name) const {
    auto it = parameterIndex_.find(name);
    return it == parameterIndex_.end() ? -1 : it->second;
}

int AnimatorGraph::FindState(std::string_view name) const {
    auto it = stateIndex_.find(name);
    return it == stateIndex_.end() ? -1 : it->second;
}

}  // namespace sniper
