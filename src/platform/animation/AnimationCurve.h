#pragma once
// A curve of values over time, drawn by a designer: keys of (time, value), read between
// keys along a straight line and held flat before the first and after the last key. A
// curve without keys reads 0.
//
// In content a curve is a list of keys: `[[0, 0.2], [0.5, 1], [1, 0.2]]`.

#include <string>
#include <vector>

#include "platform/scene/Reflection.h"

namespace sniper {

class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    AnimationCurve() = default;
    /// Keys in any order; they are kept sorted by time.
    explicit AnimationCurve(std::vector<Key> keys);

    const std::vector<Key>& keys() const { return keys_; }
    /// The value at `time`.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys_;
};

template <> struct FieldTraits<AnimationCurve> {
    static constexpr const char* kType = "curve";
    static void Load(AnimationCurve& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const AnimationCurve& v);
};

}  // namespace sniper
