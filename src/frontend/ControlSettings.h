#pragma once
// The two control settings besides the volumes, as both settings screens edit them: the
// look sensitivity ("sensitiveSlider", 0.75 when never set) and the fire-control layout
// ("controlSide": 0 the first layout, 1 the mirrored one). The touch controls read both
// when a mission starts. The layout is a pair of toggles whose label image (child 1 of
// each) is fully opaque for the chosen layout and half transparent for the other.

namespace sniper {
class Slider;
class Toggle;
}  // namespace sniper

namespace sniper::controlsettings {

inline constexpr int kFirstSide = 0;
inline constexpr int kMirroredSide = 1;
inline constexpr float kChosenAlpha = 1.0f;
inline constexpr float kOtherAlpha = 0.5f;

/// The slider shows the stored sensitivity.
void ShowSensitivity(Slider* slider);
/// Stores the slider's value as the sensitivity.
void StoreSensitivity(const Slider* slider);
/// Switches on the toggle of the stored layout and makes its label opaque.
void ShowStoredSide(Toggle* first, Toggle* second);
/// When `chosen` is on: stores `side` and shows `chosen` as the layout in use, `other`
/// half transparent. A toggle switched off changes nothing.
void ChooseSide(Toggle* chosen, Toggle* other, int side);

}  // namespace sniper::controlsettings
