/*
 * Resolves the name of an animator graph to a shared, read-only graph through ControllerLibrary,
 * either for code calling Named or for a content field being loaded. Both paths end in a
 * controller that is unset when no graph came back, but Named reports each error to the engine
 * while Load raises one on the field's node.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/animation/ControllerLibrary.h"
#include "platform/engine/Engine.h"

namespace sniper {

AnimatorController AnimatorController::Named(std::string_view name) {
    Engine* engine = Engine::Current();
    if (!engine) return {};
    std::vector<ContentError> errors;
    auto graph = ControllerLibrary::Find(engine->content().root(), name, &errors);
    for (const auto& e : errors) engine->ReportContentError(e.ToString());
    return AnimatorController(std::move(graph));
}

// The static empty string gives the returned reference something lasting to refer to when unset.
const std::string& AnimatorController::name() const {
    static const std::string kNone;
    return graph_ ? graph_->name() : kNone;
}

void FieldTraits<AnimatorController>::Load(AnimatorController& v, const ContentNode& n, LoadContext& ctx) {
    // Cleared first, so each early return below leaves the field unset.
    v = AnimatorController();
    if (n.IsNull() || (n.IsScalar() && n.scalar.empty())) return;
    if (!n.IsScalar()) {
        ctx.Error(n, "expected the name of an animator graph in controllers/");
        return;
    }
    std::vector<ContentError> errors;
    auto graph = ControllerLibrary::Find(Engine::Get().content().root(), n.scalar, &errors);
    if (!graph) {
        std::string why = errors.empty() ? std::string("unreadable") : errors.front().ToString();
        ctx.Error(n, "animator graph \"" + n.scalar + "\" cannot be used: " + why);
        return;
    }
    v = AnimatorController(std::move(graph));
}

}  // namespace sniper
