#pragma once
// The briefing's typewriter: a text shown one character at a time. Plain characters appear
// one by one; a run wrapped in a colour tag ("<color=#rrggbb>word</color>") appears letter
// by letter with each letter wrapped in its own colour tag, so the colour shows from the
// first letter on and the tag characters never show. A "<" that does not open a colour tag
// is dropped. Every character taken from the text is one step of the typing, shown or not.
//
//     for (const std::string& shown : TypewriterSteps(full)) { label->SetText(shown); wait(); }
//
// The HUD types the mission's detail briefing with it; the tutorial types its instructions
// with the same rules.

#include <string>
#include <vector>

namespace sniper {

/// What the text shows after each step of typing `full`, one entry per step (a dropped
/// "<" repeats the text before it). The last entry is the whole typed text; an empty
/// `full` gives no steps.
std::vector<std::string> TypewriterSteps(const std::string& full);

/// Bytes of the character that starts at `at`: a letter such as "é" is typed whole, never
/// half of it.
std::size_t Utf8CharLength(const std::string& text, std::size_t at);

}  // namespace sniper
