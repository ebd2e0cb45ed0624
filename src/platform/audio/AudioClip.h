#pragma once
// One entry of the clip table (content/clips.yaml): a named sound of a known length.
// There is no sound data; the headless runner only reports, the desktop client may beep.

#include <string>

namespace sniper {

struct AudioClip {
    std::string name;     ///< the clip's name in the table ("shot")
    float length = 0.0f;  ///< seconds at pitch 1
    float tone = 0.0f;    ///< Hz of the desktop client's beep; 0 for none
};

}  // namespace sniper
