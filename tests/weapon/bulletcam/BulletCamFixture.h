#pragma once
// The decisive bullet on the fixture mission: the player rig with its rifle and the three
// targets (Near and Far on one line of sight, Side alone to the right), plus the mission's
// referee (with its own audio source), the HUD's skip button, the gameplay music and the
// mission roster, so that the bullet's calls out all land somewhere observable.

#include <string>

#include "weapon/WeaponFixture.h"

#include "mission/mission_initial_work.h"

namespace sniper::test {
/// The mission roster, noting the mission-wide commands it is sent (by name, as the
/// bullet's reactions send them) before carrying them out.
class RosterProbe : public mission_initial_work {
public:
    std::string order;  ///< "r" per run, "p" per panic, in call order

    void run_probe() {
        order += 'r';
        run_fun();
    }
    void panic_probe() {
        order += 'p';
        panic_fun();
    }

    static void Reflect(ClassBuilder<RosterProbe>& c) {
        c.Base<mission_initial_work>().Method("run_fun", &RosterProbe::run_probe).Method("panic_fun", &RosterProbe::panic_probe);
    }
};
}  // namespace sniper::test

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
    RosterProbe* roster() { return Find("Roster") ? Find("Roster")->GetComponent<RosterProbe>() : nullptr; }
};

}  // namespace sniper::test
