/*
 * Sorts keys by time once, on construction, so that Evaluate can find the two around a time by
 * binary search. Loading gathers the valid keys from content and builds the curve through that
 * same constructor.
 */
#include "platform/animation/AnimationCurve.h"

#include <algorithm>

namespace sniper {

AnimationCurve::AnimationCurve(std::vector<Key> keys) : keys_(std::move(keys)) {
    // Stable, so keys with equal times keep their listed order; at an inner time shared by several
    // keys, Evaluate gives the value of the last.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (!(time > keys_.front().time)) return keys_.front().value;  // also a NaN time
    if (time >= keys_.back().time) return keys_.back().value;
    // The time now lies strictly between the first and last keys, so `next` is neither begin nor
    // end and both neighbours exist.
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    // With keys [0, 0.2] and [0.5, 1], time 0.25 is halfway: 0.2 + 0.8 * 0.5 = 0.6.
    return span > 0 ? a.value + (b.value - a.value) * ((time - a.time) / span) : b.value;
}

void FieldTraits<AnimationCurve>::Load(AnimationCurve& v, const ContentNode& n, LoadContext& ctx) {
    v = AnimationCurve();
    if (n.IsNull()) return;
    if (!n.IsSequence()) {
        ctx.Error(n, "expected a list of [time, value] keys");
        return;
    }
    std::vector<AnimationCurve::Key> keys;
    for (const ContentNode& item : n.items) {
        if (!item.IsSequence() || item.items.size() != 2 || !item.items[0].IsScalar() || !item.items[1].IsScalar()) {
            ctx.Error(item, "a curve key is [time, value]");
            // A malformed key is reported and skipped; the others still form the curve.
            continue;
        }
        AnimationCurve::Key k;
        if (!ParseFloat(item.items[0].scalar, k.time) || !ParseFloat(item.items[1].scalar, k.value)) {
            ctx.Error(item, "a curve key is two numbers [time, value]");
            continue;
        }
        keys.push_back(k);
    }
    v = AnimationCurve(std::move(keys));
}

std::string FieldTraits<AnimationCurve>::Describe(const AnimationCurve& v) {
    std::string s = "[";
    for (std::size_t i = 0; i < v.keys().size(); ++i)
        s += (i ? ", [" : "[") + FieldTraits<float>::Describe(v.keys()[i].time) + ", " +
             FieldTraits<float>::Describe(v.keys()[i].value) + "]";
    return s + "]";
}

}  // namespace sniper
