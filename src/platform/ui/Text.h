#pragma once
// A line or block of text on the UI. Setting it to a new value is reported to the trace
// ("text" with the object's path and the value), so scripts can wait for it; the value
// loaded from content is the starting text and is not reported.

#include <string>

#include "platform/object/Math.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/UIElement.h"

namespace sniper {

/// Where the text sits inside its rectangle.
enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
};

}  // namespace sniper
SNIPER_ENUM(sniper::TextAlignment, "upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter",
            "middleRight", "lowerLeft", "lowerCenter", "lowerRight")
namespace sniper {

class Text : public UIElement {
public:
    /// Glyph height in canvas units.
    int fontSize = 14;
    Color color{1, 1, 1, 1};
    TextAlignment alignment = TextAlignment::UpperLeft;

    const std::string& text() const { return text_; }
    /// Shows `value`; reports it to the trace when it differs from the current text.
    void SetText(std::string value);
    void SetColor(const Color& c) { color = c; }

    static void Reflect(ClassBuilder<Text>& c) {
        c.Field("text", &Text::text_)
            .Field("fontSize", &Text::fontSize)
            .Field("color", &Text::color)
            .Field("alignment", &Text::alignment)
            .Method("SetText", &Text::SetText);
    }

private:
    std::string text_;
};

}  // namespace sniper
