#pragma once
// A picture on the UI: a sprite by name, tinted by `color`, optionally drawn only in part
// (`fillAmount` of it, along `fillMethod`) for progress bars, charge meters and the
// hold-breath circle. Turning the component off hides the picture only.

#include "platform/object/Math.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/SpriteRef.h"
#include "platform/ui/UIElement.h"

namespace sniper {

/// How a partly filled image is cut: not at all (drawn whole), from the left, from the
/// bottom, or clockwise around its centre from the top.
enum class ImageFillMethod { None, Horizontal, Vertical, Radial };

}  // namespace sniper
SNIPER_ENUM(sniper::ImageFillMethod, "none", "horizontal", "vertical", "radial")
namespace sniper {

class Image : public UIElement {
public:
    SpriteRef sprite;
    /// Tint, multiplied with the sprite; alpha 0 is invisible.
    Color color{1, 1, 1, 1};
    ImageFillMethod fillMethod = ImageFillMethod::None;

    /// The drawn part, 0 (nothing) to 1 (whole); values outside are clamped.
    float fillAmount() const { return math::Clamp01(fillAmount_); }
    void SetFillAmount(float amount) { fillAmount_ = math::Clamp01(amount); }
    void SetSprite(const SpriteRef& s) { sprite = s; }
    void SetColor(const Color& c) { color = c; }
    void SetAlpha(float alpha) { color.w = math::Clamp01(alpha); }

    static void Reflect(ClassBuilder<Image>& c) {
        c.Field("sprite", &Image::sprite)
            .Field("color", &Image::color)
            .Field("fillMethod", &Image::fillMethod)
            .Field("fillAmount", &Image::fillAmount_)
            .Method("SetFillAmount", &Image::SetFillAmount)
            .Method("SetAlpha", &Image::SetAlpha);
    }

private:
    float fillAmount_ = 1.0f;  // as loaded or set; read through fillAmount()
};

}  // namespace sniper
