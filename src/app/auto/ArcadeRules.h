#pragma once
// What an arcade mission's statement asks of the automatic player's shots, read from the
// rules the mission carries as a person reads them from the briefing: a target that only a
// head shot may bring down, and one that must fall on the run.

namespace sniper {
class GameObject;
}

namespace sniper::autoplay {

/// Below this (units a second over the ground) a target is not yet running: a walk is 1.8.
inline constexpr float kRunningSpeed = 2.4f;
/// How far ahead of a moving head to aim: well inside the head's radius.
inline constexpr float kMaxHeadLead = 0.05f;

/// Only a head shot may touch `target`.
bool HeadOnly(const GameObject& target);
/// `target` must be running when he is shot.
bool OnlyOnTheRun(const GameObject& target);

}  // namespace sniper::autoplay
