#include "weapon/bulletcam/BulletCamFixture.h"

#include "ads/_ads_manager.h"
#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/World.h"
#include "platform/time/Time.h"
#include "weapon/bullet_follow_action.h"
#include "weapon/GunMecanim.h"

SNIPER_COMPONENT(sniper::test::RosterProbe)

namespace sniper::test {

BulletCamTest::BulletCamTest() {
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
    Load("name: Roster\ncomponents:\n  - RosterProbe: {}\n");
    ASSERT_NE(LoadMission(), nullptr);
    AddCounter(targets)->enemyCheck = true;  // the HUD arms it when play starts
}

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

std::string BulletCamTest::TimeScales() const {
    std::string out;
    for (const TraceEvent* e : trace.Find("timescale")) out += (out.empty() ? "" : " ") + e->FieldText("value");
    return out;
}

}  // namespace sniper::test
