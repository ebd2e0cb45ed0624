#pragma once
// The part of the screen a camera draws to, as fractions of the screen (0 to 1) from the
// bottom-left corner. It may reach past the screen's edges (x −0.5 pushes the left half
// of the view off screen). In content: `rect: [x, y, width, height]`.

#include <string>

#include "platform/scene/Reflection.h"

namespace sniper {

struct ViewportRect {
    float x = 0.0f, y = 0.0f;
    float width = 1.0f, height = 1.0f;

    friend bool operator==(const ViewportRect&, const ViewportRect&) = default;
};

template <> struct FieldTraits<ViewportRect> {
    static constexpr const char* kType = "rect";
    static void Load(ViewportRect& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const ViewportRect& v);
};

}  // namespace sniper
