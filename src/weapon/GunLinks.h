#pragma once
// What the gun needs from the rest of the mission: the referee, the roster, the target
// counter, the HUD, the briefing's cameras, the music, the ad client and zombie mode.
// Classes that are part of the build are called through their well-known instances; the
// others live in other folders and arrive later, so they are reached here by their
// reflected class name: each call works as soon as the class is registered and does
// nothing while a scene does not carry it.
//
// None of these look-ups is meant for a per-frame path: they run on shots, zoom changes,
// arming and weapon switches.

#include <string_view>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

namespace sniper {
class Gun;
}  // namespace sniper

namespace sniper::gunlinks {

// --- generic reflection helpers -------------------------------------------------------------
/// The first component of class `cls` (or derived) in the loaded scenes. Enabled ones on
/// active objects come first; with `includeDisabled`, a disabled or inactive one is
/// returned when no live one exists.
Component* FindByClass(std::string_view cls, bool includeDisabled = false);
/// Sets object field `field` of `c` to `go`; false when `c` has no such field.
bool SetObjectField(Component* c, std::string_view field, GameObject* go);

// --- the mission -----------------------------------------------------------------------------
/// Targets still to kill, and whether a target counter exists at all.
bool EnemiesLeft(int& count);
/// The referee fails the mission (`GameStat.MainFail`).
void MissionFail();
/// Every actor of the roster waits for the decisive bullet.
void WaitForBullet();
/// The roster's bullet limit is set and `fired` reaches it.
bool BulletLimitReached(int fired);
/// The gameplay music switches to suspense.
void SuspenseMusic();
/// Counts one shot for the mission's analytics.
void CountShotForAnalytics();
/// This scene plays the first-run tutorial, as the mission referee decided when it started
/// (no referee: no mission has been completed yet).
bool InTutorial();
/// The ad client hides every banner / shows the small banner at the top.
void HideBanners();
void ShowTopBanner();

// --- the briefing -------------------------------------------------------------------------------
/// The briefing's player camera object (`fps_camera`), or nullptr.
GameObject* BriefingFpsCamera();

// --- zombie mode -----------------------------------------------------------------------------
/// Shells the zombie mode grants the mortar; false without zombie mode.
bool ZombieShells(int& shells);
/// Zombie mode follows a weapon change (28 = the mortar).
void ChangeWeapon(int code);
/// The zombie mode's mortar, or nullptr.
Gun* ZombieMortar();

}  // namespace sniper::gunlinks
