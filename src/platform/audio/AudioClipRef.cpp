/*
 * Turns clip names from game code and content files into shared handles on clip table entries,
 * reporting content values that name no clip.
 */
#include "platform/audio/AudioClipRef.h"

#include "platform/audio/ClipTable.h"

namespace sniper {

AudioClipRef AudioClipRef::Named(std::string_view name) { return ClipTable::Current()->Find(name); }

const std::string& AudioClipRef::name() const {
    static const std::string kNone;
    return clip_ ? clip_->name : kNone;
}

void FieldTraits<AudioClipRef>::Load(AudioClipRef& v, const ContentNode& n, LoadContext& ctx) {
    // Cleared first, so an empty or malformed value cannot leave an earlier clip behind.
    v = AudioClipRef();
    if (n.IsNull() || (n.IsScalar() && n.scalar.empty())) return;
    if (!n.IsScalar()) {
        ctx.Error(n, "expected a clip name");
        return;
    }
    v = AudioClipRef::Named(n.scalar);
    if (!v) ctx.Error(n, "unknown clip \"" + n.scalar + "\" (not in clips.yaml)");
}

}  // namespace sniper
