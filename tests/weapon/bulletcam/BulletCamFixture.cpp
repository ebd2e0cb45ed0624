/*
 * Sets up a full mission for bullet camera tests and turns its results into short texts that are
 * easy to compare. LoadWithReferee builds the referee, HUD, music and roster first, then the
 * mission and its target counter, and has to run before FireAt. RosterCommands and TimeScales read
 * back what a shot caused, the first from the runner's flags and the second from the trace.
 */
#include "weapon/bulletcam/BulletCamFixture.h"

#include "actors/Behaviour_AI.h"
#include "ads/_ads_manager.h"
#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"
#include "weapon/bullet_follow_action.h"
#include "weapon/GunMecanim.h"

namespace sniper::test {

BulletCamTest::BulletCamTest() {
    // Both are static and would carry over from an earlier test.
    _ads_manager::deviceCalliber = DeviceCalliber::lowDevice;
    bullet_follow_action::bulletSpawned = false;
}

void BulletCamTest::LoadWithReferee(int targets) {
    Load(R"(
name: Referee
components:
  - AudioSource: { enabled: false, playOnAwake: false }
  - GameStat: {}
)");
    Load(R"(
name: HUD
components:
  - UIManager: { skip_bullet_effect_btn: SkipButton }
children:
  - name: SkipButton
)");
    Load(R"(
name: Music
children:
  - name: Main
    components:
      - AudioSource: { clip: music_main, loop: true }
  - name: Suspense
    components:
      - AudioSource: { clip: music_suspense, loop: true, playOnAwake: false }
components:
  - SoundControllerGamePlay:
      game_main_music: "Main#AudioSource"
      game_music_suspense: "Suspense#AudioSource"
)");
    LoadRoster();
    // A failed assertion leaves this method but not the test that called it, and the counter is
    // then missing.
    ASSERT_NE(LoadMission(), nullptr);
    AddCounter(targets)->enemyCheck = true;  // the HUD arms it when play starts
}

// Fires at once without waiting for the fire-rate gate or the bolt, so a second call needs a wait
// before it.
void BulletCamTest::FireAt(const std::string& name) {
    AimAtBody(name);
    gun()->Shoot();
}

bullet_follow_action* BulletCamTest::bullet() const { return bullet_follow_action::instance.get(); }

GameStat* BulletCamTest::referee() const { return GameStat::instance.get(); }

AudioSource* BulletCamTest::refereeAudio() {
    GameObject* go = Find("Referee");
    return go ? go->GetComponent<AudioSource>() : nullptr;
}

// A single person who can both run and be scared, so either command leaves a mark that
// RosterCommands can read.
void BulletCamTest::LoadRoster() {
    Load(R"(
name: Roster
components:
  - mission_initial_work: { all_humans: [Runner] }
children:
  - name: Runner
    components:
      - Animator: {}
      - DamageManager: {}
      - Behaviour_AI: { anim: ., can_run: true, can_getscared: true }
)");
}

// Gives "p" for nervous, "r" for running, "pr" for both and an empty text for neither; "?" means
// there is no runner.
std::string BulletCamTest::RosterCommands() {
    GameObject* runner = Find("Roster/Runner");
    if (!runner) return "?";
    const bool ran = runner->GetComponent<Behaviour_AI>()->run;
    const bool nervous = runner->GetComponent<Animator>()->GetBool("Nervous");
    return std::string(nervous ? "p" : "") + (ran ? "r" : "");
}

// Clears both marks so that a later command can be told from an earlier one. The roster must be
// loaded.
void BulletCamTest::CalmRoster() {
    GameObject* runner = Find("Roster/Runner");
    runner->GetComponent<Behaviour_AI>()->run = false;
    runner->GetComponent<Animator>()->SetBool("Nervous", false);
}

std::string BulletCamTest::TimeScales() const {
    std::string out;
    for (const TraceEvent* e : trace.Find("timescale")) out += (out.empty() ? "" : " ") + e->FieldText("value");
    return out;
}

}  // namespace sniper::test
