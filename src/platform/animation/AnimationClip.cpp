/*
 * Reads a clip from a content map and describes it as text; a bad entry is reported to the load
 * context and leaves a usable default.
 */
#include "platform/animation/AnimationClip.h"

namespace sniper {

void FieldTraits<AnimationClip>::Load(AnimationClip& v, const ContentNode& n, LoadContext& ctx) {
    v = AnimationClip();
    const ContentNode* name = n.IsMap() ? n.Get("name") : nullptr;
    if (!name || !name->IsScalar() || name->scalar.empty()) {
        ctx.Error(n, "a clip is { name: <name>, length: <seconds>, loop: <bool> }");
        return;
    }
    v.name = name->scalar;
    for (const auto& [key, value] : n.entries) {
        if (key == "name") continue;
        if (key == "length") FieldTraits<float>::Load(v.length, value, ctx);
        else if (key == "loop") FieldTraits<bool>::Load(v.loop, value, ctx);
        else ctx.Error(value, "unknown clip key \"" + key + "\"");
    }
    // Negated so that NaN fails too. The default of 1 passes, so a failing length came from a
    // "length" key and Get finds it.
    if (!(v.length > 0)) {
        ctx.Error(*n.Get("length"), "a clip's length must be above 0 seconds");
        v.length = 1.0f;
    }
}

std::string FieldTraits<AnimationClip>::Describe(const AnimationClip& v) {
    return v.name + " (" + FieldTraits<float>::Describe(v.length) + " s" + (v.loop ? ", loop)" : ")");
}

}  // namespace sniper
