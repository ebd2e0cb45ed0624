#pragma once
// The decisive bullet on the fixture mission: the player rig with its rifle and the three
// targets (Near and Far on one line of sight, Side alone to the right), plus the mission's
// referee (with its own audio source), the HUD's skip button, the gameplay music and the
// mission roster, so that the bullet's calls out all land somewhere observable.

#include <string>

#include "weapon/WeaponFixture.h"


namespace sniper {
class AudioSource;
class GameStat;
class bullet_follow_action;
}  // namespace sniper

namespace sniper::test {

class BulletCamTest : public WeaponTest {
protected:
    BulletCamTest();

    /// Loads the mission with the referee, HUD, music and roster beside it and a target
    /// counter of `targets`.
    void LoadWithReferee(int targets);
    /// Aims at a target's body and fires; the bullet object is created there and then.
    void FireAt(const std::string& name);
    /// Runs frames until `done` holds or `realSeconds` have passed; true when it held.
    template <class Fn> bool AdvanceUntil(Fn done, float realSeconds, float dt = 1.0f / 60) {
        for (float t = 0; t < realSeconds; t += dt) {
            if (done()) return true;
            Frames(1, dt);
        }
        return done();
    }

    bullet_follow_action* bullet() const;
    GameStat* referee() const;
    AudioSource* refereeAudio();
    GameObject* skipButton() { return Find("HUD/SkipButton"); }
    /// The time-scale values reported so far, in order.
    std::string TimeScales() const;
    /// Loads the mission roster with one actor, "Runner", that can run and panic.
    void LoadRoster();
    /// The commands the roster's runner has carried out: "" none, "r" run, "p" panic,
    /// "pr" panic then run (running and nervous).
    std::string RosterCommands();
    /// Puts the runner back to standing calm, so that a table's next case starts afresh.
    void CalmRoster();
};

}  // namespace sniper::test
