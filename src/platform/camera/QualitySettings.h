#pragma once
// The rendering quality level: 0 "Low", 1 "Medium", 2 "High", the renderer's presets.
// Held by the current engine's camera service (without one: level 2, changes dropped).
// Every SetQualityLevel is reported to the trace ("quality": level, name).

#include <string>
#include <vector>

namespace sniper {

class QualitySettings {
public:
    static constexpr int kDefaultLevel = 2;

    /// The level names, index = level.
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    /// Sets the level, clamped to the levels there are.
    static void SetQualityLevel(int level);
};

}  // namespace sniper
