#pragma once
// The `controller` field of an animator: a designer reference to an animator graph in
// content/controllers by name ("controller: Gun"). The content loader checks at load that
// the graph exists and reads without errors; the graph is shared, read once per run.

#include <memory>
#include <string>

#include "platform/animation/AnimatorGraph.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class AnimatorController {
public:
    AnimatorController() = default;
    explicit AnimatorController(std::shared_ptr<const AnimatorGraph> graph) : graph_(std::move(graph)) {}
    /// The graph `name` of the current engine's content directory; empty when it has none.
    static AnimatorController Named(std::string_view name);

    const AnimatorGraph* graph() const { return graph_.get(); }
    const std::shared_ptr<const AnimatorGraph>& shared() const { return graph_; }
    explicit operator bool() const { return graph_ != nullptr; }
    /// The graph's name, or "" when unset.
    const std::string& name() const;

private:
    std::shared_ptr<const AnimatorGraph> graph_;
};

template <> struct FieldTraits<AnimatorController> {
    static constexpr const char* kType = "controller";
    static void Load(AnimatorController& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const AnimatorController& v) { return v ? v.name() : "none"; }
};

}  // namespace sniper
