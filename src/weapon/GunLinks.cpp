/*
 * Answers the gun's questions about the mission and passes its events on, through the published
 * instances of the other systems. Each call looks its instance up afresh and tolerates its
 * absence: actions are dropped, and queries give false, zero or null, except the tutorial query,
 * which falls back to stored progress. Callers therefore need no checks of their own before
 * calling, but must handle the empty answers.
 */
#include "weapon/GunLinks.h"

#include <functional>
#include <string>

#include "actors/ComponentByName.h"
#include "ads/AdsManager_Mediation.h"
#include "analytics/AnalyticScript.h"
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
#include "zombie/Level_zombie_work.h"
#include "zombie/ZombieModeManager.h"


namespace sniper::gunlinks {

// An unregistered class name is rejected before the walk over the components, so a class the build
// lacks costs no scan. A component that is disabled or on an inactive object is passed over unless
// includeDisabled is set.
Component* FindByClass(std::string_view cls, bool includeDisabled) {
    if (includeDisabled) return byname::FindAny(cls);
    if (!byname::ClassNamed(cls)) return nullptr;
    for (Component* c : FindObjectsOfType<Component>())
        if (c->IsActiveAndEnabled() && byname::Is(c, cls)) return c;
    return nullptr;
}

// Only fields whose reflected type is "object" are accepted; others return false untouched. The
// setter expects text and a resolver, so the resolver ignores the text and hands back go, which
// avoids picking another object of the same name. A null go is passed as "none".
bool SetObjectField(Component* c, std::string_view field, GameObject* go) {
    if (!c || !c->Class()) return false;
    const FieldInfo* f = c->Class()->FindField(field);
    if (!f || f->typeName != "object") return false;
    // The object itself stands in for the path it would be found by.
    return byname::SetField(c, field, go ? go->name() : "none", [go](const std::string&) { return go; });
}

// --- the mission -------------------------------------------------------------------------

bool EnemiesLeft(int& count) {
    // A count of 0 has two meanings, told apart by the result: true means no targets are left,
    // false means there is no counter.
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

// The limit counts as reached on the last permitted shot: with a limit of 5, fired 4 gives false
// and 5 gives true. With bullet_check off, no number of shots reaches it.
bool BulletLimitReached(int fired) {
    mission_initial_work* roster = mission_initial_work::instance.get();
    return roster && roster->bullet_check && fired >= roster->bullets_check_number;
}

void SuspenseMusic() {
    if (SoundControllerGamePlay* sound = SoundControllerGamePlay::instance.get()) sound->suspense_music();
}

void CountShotForAnalytics() { AnalyticScript::numberOfBulletsFired += 1; }

bool InTutorial() {
    // A replay of the tutorial mission after it was once completed is a normal mission for
    // the banners, even while "GameStates" still waits for the Next press.
    if (GameStat* referee = GameStat::instance.get()) return referee->tutorial;
    // Without a referee, a stored value of 0 means the tutorial is still to be done.
    return Prefs().GetInt(keys::tutorial_level) == 0;
}

void HideBanners() {
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance()) client->HideBanners(false);
}

void ShowTopBanner() {
    if (AdsManager_Mediation* client = AdsManager_Mediation::Instance())
        client->ShowBanner(BannerType::SmallBannerType, AdPosition::Top);
}

// --- the briefing ------------------------------------------------------------------------

GameObject* BriefingFpsCamera() {
    mission_briefing_script* briefing = mission_briefing_script::instance.get();
    return briefing ? briefing->fps_camera.get() : nullptr;
}

// --- zombie mode -----------------------------------------------------------------------------

bool ZombieShells(int& shells) {
    // As with the target count, the result separates a grant of 0 shells from a scene without
    // zombie mode.
    Level_zombie_work* zombie = Level_zombie_work::instance.get();
    shells = zombie ? zombie->bullets : 0;
    return zombie != nullptr;
}

void ChangeWeapon(int code) {
    if (Level_zombie_work* zombie = Level_zombie_work::instance.get()) zombie->change_weapon(code);
}

// Null makes the weapon switch keep the gun in hand.
Gun* ZombieMortar() {
    ZombieModeManager* zombie = ZombieModeManager::instance.get();
    return zombie ? zombie->mortar.get() : nullptr;
}

}  // namespace sniper::gunlinks
