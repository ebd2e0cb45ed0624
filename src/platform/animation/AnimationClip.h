#pragma once
// A clip of a legacy animation, as designers list them: { name: Shoot, length: 0.5 } or
// with loop: true. Only its name, length and looping matter: nothing is posed.

#include <string>

#include "platform/scene/Reflection.h"

namespace sniper {

struct AnimationClip {
    std::string name;
    float length = 1.0f;  ///< seconds (> 0)
    bool loop = false;
};

template <> struct FieldTraits<AnimationClip> {
    static constexpr const char* kType = "clip";
    static void Load(AnimationClip& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const AnimationClip& v);
};

}  // namespace sniper
