/*
 * Pays out the rewarded-video codes: Grant maps a code to one helper, which changes stored
 * preferences, calls a live screen, or does both. Screens are looked up and null-checked when the
 * grant runs, not when the video was asked for. Stored values are written before a screen is told,
 * so a refresh that reads them finds the new state.
 */
#include "ads/RewardGrant.h"

#include "arsenal/GunSelection.h"
#include "arsenal/GunUpgrades.h"
#include "core/AdRequests.h"
#include "core/StoredKeys.h"
#include "core/mode_selection_script.h"
#include "frontend/MainMenu.h"
#include "frontend/MenuLinks.h"
#include "mission/GameStat.h"
#include "mission/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "zombie/Level_zombie_work.h"
#include "zombie/ZombieModeManager.h"

namespace sniper::rewardgrant {

namespace {

// Adds to the stored balance, so repeated grants accumulate: 2000 coins and code 1 give 3000.
void AddCoins(keys::Key key, int amount) {
    Prefs().SetInt(key, Prefs().GetInt(key) + amount);
    menulinks::UpdateCoins();  // only refreshes while a menu is published
}

void UnlockMode(keys::Key key) {
    Prefs().SetInt(key, 1);
    mode_selection_script* modes = mode_selection_script::instance.get();
    // Without a mode screen the stored 1 is the whole grant.
    if (!modes) return;
    modes->modes_locking_check();
    if (modes->Locked_Anim) modes->Locked_Anim->SetActive(false);
}

void SkipLevel() {
    adrequests::HideLargeBanner();
    if (GameStat* stat = GameStat::instance.get()) stat->skip_level_reward_return();
}

void DoubleCompletionReward() {
    if (UIManager* hud = UIManager::instance.get()) hud->AddCoinsToReward_complete_panel();
}

void Revive() {
    if (ZombieModeManager* zombie = ZombieModeManager::instance.get()) zombie->revive_back();
}

void FreeAmmo() {
    if (Level_zombie_work* work = Level_zombie_work::instance.get()) work->free_ammo_one_mission();
}

void Coupon() {
    if (MainMenu* menu = MainMenu::instance.get()) menu->coupon_close_panel_fun();
}

// The 3000 coins are paid even when the menu is gone; only closing the offer panel depends on it.
void TooFewCoinsOffer() {
    AddCoins(keys::bc_coins, 3000);
    if (MainMenu* menu = MainMenu::instance.get())
        if (menu->resessionADPanelForCoins) menu->resessionADPanelForCoins->SetActive(false);
}

// The gun or bullet on the screen when the video ends is the one unlocked, whatever the
// screen showed when the video was asked for.
void UnlockShownGun() {
    const int g = GunSelection::currentGunIndex;
    Prefs().SetInt(keys::Composed(keys::gun, g), 1);
    // The bare key holds the chosen gun's index, which the facade's ClaimGunSelection reads back,
    // while the composed key above holds the unlock mark. For index 4 they store 4 and 1.
    Prefs().SetInt(keys::gun, g);
    if (GunSelection* selection = GunSelection::_instance.get()) selection->ChangeGun(g);
}

void UnlockShownBullet() {
    const int b = GunSelection::currentBulletIndex;
    Prefs().SetInt(keys::Composed(keys::bullet, b), 1);
    Prefs().SetInt(keys::bullet, b);
    if (GunSelection* selection = GunSelection::_instance.get()) selection->bullet_click_fun(b);
}

void UpgradeToTop() {
    // Searches for the object instead of using a published instance; if none is found, nothing is
    // granted.
    if (GunUpgrades* upgrades = FindObjectOfType<GunUpgrades>()) upgrades->UpgradeFullyGunWithVideo();
}

}  // namespace

// True means that the code is known, not that a screen received it: code 4 without a zombie
// manager does nothing and still returns true.
bool Grant(int code) {
    switch (code) {
        case 1: AddCoins(keys::bc_coins, 1000); return true;
        case 2: DoubleCompletionReward(); return true;
        case 3: SkipLevel(); return true;
        case 4: Revive(); return true;
        case 5: FreeAmmo(); return true;
        case 6: Coupon(); return true;
        case 7: AddCoins(keys::kc_coins, 50); return true;
        case 8: AddCoins(keys::kc_coins, 100); return true;
        case 9: AddCoins(keys::bc_coins, 50000); return true;
        case 10: AddCoins(keys::bc_coins, 100000); return true;
        case 11: UnlockShownGun(); return true;
        case 12: UnlockMode(keys::mode_zombie_lock); return true;
        case 13: UnlockMode(keys::mode_brave_heart_lock); return true;
        case 14: UnlockMode(keys::mode_arcade_lock); return true;
        case 15: TooFewCoinsOffer(); return true;
        case 16: UnlockShownBullet(); return true;
        case 17: UpgradeToTop(); return true;
        default: return false;
    }
}

}  // namespace sniper::rewardgrant
