#pragma once
// A designer field naming a clip of the clip table (`clip: shot`). An unknown name is a
// content error at its line. The clip is shared with the table, so a handle stays valid
// for as long as anything holds it.

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class AudioClipRef {
public:
    AudioClipRef() = default;
    explicit AudioClipRef(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)) {}

    /// A clip of the current engine's clip table by name; empty when there is none.
    static AudioClipRef Named(std::string_view name);

    const AudioClip* get() const { return clip_.get(); }
    const AudioClip* operator->() const { return clip_.get(); }
    const AudioClip& operator*() const { return *clip_; }
    explicit operator bool() const { return clip_ != nullptr; }
    /// The clip's name, "" when empty.
    const std::string& name() const;
    /// The clip's length in seconds, 0 when empty.
    float length() const { return clip_ ? clip_->length : 0.0f; }

    friend bool operator==(const AudioClipRef& a, const AudioClipRef& b) { return a.clip_ == b.clip_; }

private:
    std::shared_ptr<const AudioClip> clip_;
};

template <> struct FieldTraits<AudioClipRef> {
    static constexpr const char* kType = "clip";
    /// A clip name; empty or null leaves the field without a clip.
    static void Load(AudioClipRef& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const AudioClipRef& v) { return v ? v.name() : "none"; }
};

}  // namespace sniper
