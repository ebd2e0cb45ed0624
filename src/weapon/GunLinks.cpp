#include "weapon/GunLinks.h"

#include <functional>
#include <string>

#include "actors/ComponentByName.h"
#include "core/AnalyticCounters.h"
#include "core/StoredKeys.h"
#include "mission/EnemyCounter.h"
#include "mission/GameStat.h"
#include "mission/SoundControllerGamePlay.h"
#include "mission/mission_briefing_script.h"
#include "mission/mission_initial_work.h"
#include "platform/engine/Engine.h"
#include "platform/object/World.h"
#include "platform/scene/Reflection.h"
#include "platform/store/StoredSettings.h"
#include "weapon/Gun.h"


namespace sniper::gunlinks {

Component* FindByClass(std::string_view cls, bool includeDisabled) {
    if (includeDisabled) return byname::FindAny(cls);
    if (!byname::ClassNamed(cls)) return nullptr;
    for (Component* c : FindObjectsOfType<Component>())
        if (c->IsActiveAndEnabled() && byname::Is(c, cls)) return c;
    return nullptr;
}

bool SetObjectField(Component* c, std::string_view field, GameObject* go) {
    if (!c || !c->Class()) return false;
    const FieldInfo* f = c->Class()->FindField(field);
    if (!f || f->typeName != "object") return false;
    // The object itself stands in for the path it would be found by.
    return byname::SetField(c, field, go ? go->name() : "none", [go](const std::string&) { return go; });
}

// --- the mission -------------------------------------------------------------------------

bool EnemiesLeft(int& count) {
    EnemyCounter* counter = EnemyCounter::instance.get();
    count = counter ? counter->TotalEnemies() : 0;
    return counter != nullptr;
}

void MissionFail() {
    if (GameStat* referee = GameStat::instance.get()) referee->MainFail();
}

void WaitForBullet() {
    if (mission_initial_work* roster = mission_initial_work::instance.get()) roster->wait_for_bullet_hit_fun();
}

bool BulletLimitReached(int fired) {
    mission_initial_work* roster = mission_initial_work::instance.get();
    return roster && roster->bullet_check && fired >= roster->bullets_check_number;
}

void SuspenseMusic() {
    if (SoundControllerGamePlay* sound = SoundControllerGamePlay::instance.get()) sound->suspense_music();
}

void CountShotForAnalytics() { MissionStats::numberOfBulletsFired += 1; }

bool InTutorial() {
    // A replay of the tutorial mission after it was once completed is a normal mission for
    // the banners, even while "GameStates" still waits for the Next press.
    if (GameStat* referee = GameStat::instance.get()) return referee->tutorial;
    return Prefs().GetInt(keys::tutorial_level) == 0;
}

void HideBanners() {
    // when AdsManager_Mediation exists: called through its header; _ads_manager has no banner hiding.
    byname::Call(FindByClass("AdsManager_Mediation", true), "HideBanners", CallArg{false});
}

void ShowTopBanner() {
    // The small banner at the top: a kind and a position, which a call by name cannot
    // carry. when AdsManager_Mediation exists: ShowBanner(SmallBannerType, Top).
}

// --- the briefing ------------------------------------------------------------------------

GameObject* BriefingFpsCamera() {
    mission_briefing_script* briefing = mission_briefing_script::instance.get();
    return briefing ? briefing->fps_camera.get() : nullptr;
}

// --- zombie mode -----------------------------------------------------------------------------

bool ZombieShells(int& shells) {
    // when Level_zombie_work exists: its `bullets` read directly.
    Component* zombie = FindByClass("Level_zombie_work", true);
    shells = 0;
    return zombie && ParseInt(byname::FieldText(zombie, "bullets"), shells);
}

void ChangeWeapon(int code) {
    // when Level_zombie_work exists: its change_weapon called directly.
    byname::Call(FindByClass("Level_zombie_work", true), "change_weapon", CallArg{code});
}

Gun* ZombieMortar() {
    // when ZombieModeManager exists: its `mortar` field read directly.
    return dynamic_cast<Gun*>(byname::ComponentField(FindByClass("ZombieModeManager", true), "mortar"));
}

}  // namespace sniper::gunlinks
