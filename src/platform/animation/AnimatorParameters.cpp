/*
 * Keeps one animator's parameter values in a single slot vector: the graph's declared parameters
 * sit first, at the graph's own indices, and names set without a declaration follow. Set and Get
 * ask the graph for the name and scan the tail only when that fails. Bind rebuilds the vector for
 * another graph and replays the old values through Set.
 */
#include "platform/animation/AnimatorParameters.h"

#include <cmath>

namespace sniper {

void AnimatorParameters::Bind(const AnimatorGraph* graph) {
    ++version_;
    std::vector<Slot> old = std::move(slots_);
    graph_ = graph;
    slots_.clear();
    if (graph)
        for (const auto& p : graph->parameters()) slots_.push_back({p.name, p.type, p.defaultValue});
    // Needs graph_ and the new slots in place, since Set looks names up there. An old float 2.7
    // becomes 2 under an int declaration.
    for (const Slot& s : old) Set(s.name, s.type, s.value);
}

double AnimatorParameters::Convert(AnimatorParameterType to, double value) {
    switch (to) {
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger: return value != 0 ? 1 : 0;
    case AnimatorParameterType::Int: return std::trunc(value);
    case AnimatorParameterType::Float: return value;
    }
    return value;
}

const AnimatorParameters::Slot* AnimatorParameters::Find(std::string_view name) const {
    if (int i = graph_ ? graph_->FindParameter(name) : -1; i >= 0) return &slots_[i];
    int i = FindUndeclared(name);
    return i < 0 ? nullptr : &slots_[i];
}

int AnimatorParameters::FindUndeclared(std::string_view name) const {
    // With 3 declared parameters, the undeclared ones start at slot 3.
    const std::size_t declared = graph_ ? graph_->parameters().size() : 0;
    for (std::size_t i = declared; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

void AnimatorParameters::Set(std::string_view name, AnimatorParameterType type, double value) {
    ++version_;
    if (int i = graph_ ? graph_->FindParameter(name) : -1; i >= 0) {
        slots_[i].value = Convert(slots_[i].type, value);
        return;
    }
    if (int i = FindUndeclared(name); i >= 0) {
        slots_[i].type = type;
        slots_[i].value = Convert(type, value);
        return;
    }
    slots_.push_back({std::string(name), type, Convert(type, value)});
}

double AnimatorParameters::Get(std::string_view name) const {
    const Slot* slot = Find(name);
    return slot ? slot->value : 0;
}

}  // namespace sniper
