#pragma once
// Every key of the stored settings, with its type and what it means, in one place.
//
// All progress, coins, ownership, settings and first-run markers live in the key/value
// store (`Prefs()`); components read and write the keys they need when they need them.
// Use these names instead of spelling the text again: `Prefs().GetInt(keys::GameStates)`.
// An absent key reads as 0, 0.0 or "" unless the reader passes its own default (noted
// below where a reader does). Keys are case-sensitive; misspellings are part of the key.
//
// Flags: 0 not yet / locked / not owned, 1 done / unlocked / owned, a few use 2 for
// "done and already announced".
//
// Composed keys are a prefix followed by the decimal index: `keys::Composed(keys::gun, 7)`
// is "gun7". The prefixes are marked "prefix" below.

#include <string>

namespace sniper::keys {

using Key = const char*;

/// Prefix + decimal index with no separator or leading zeros ("gun" + 7 is "gun7").
inline std::string Composed(Key prefix, int index) { return std::string(prefix) + std::to_string(index); }

// ---------------------------------------------------------------- progress and flow

/// int. Play-state counter: 0 until the tutorial mission's Next is pressed (which sets 1);
/// then +1 on every mission complete panel and every gun-upgrade press. Readers only tell
/// 0 (tutorial not finished) from any other value.
inline constexpr Key GameStates = "GameStates";
/// int. 1 once any mission has been completed (the first completion is the tutorial).
/// While 0 a completion advances no progress and the mission shows no top banner.
inline constexpr Key tutorial_level = "tutorial_level";
/// int. 1 once the splash has written the first-run defaults.
inline constexpr Key OneTimeWork = "OneTimeWork";
/// string. Local date and time of the first launch ("YYYY-MM-DD HH:MM:SS"); written only
/// while absent. Parsed by the main menu's day counter and the daily reward.
inline constexpr Key GameStartTime = "GameStartTime";
/// int. Selected campaign mission index (0-based); the mission the campaign scene plays.
inline constexpr Key level_num = "level_num";
/// int. Selected arcade mission index.
inline constexpr Key level_num_arcade = "level_num_arcade";
/// int. Selected brave-heart mission index.
inline constexpr Key level_num_brave = "level_num_brave";
/// int. Zombie mission template index; nothing writes it, so it reads 0.
inline constexpr Key level_num_zombie = "level_num_zombie";
/// int. 1-based player start point read by `Player`; nothing writes it.
inline constexpr Key Level = "Level";
/// int. Campaign progress: missions completed in order = highest unlocked index.
/// Clamped to totalCampaignLevels - 1 when the level selection opens.
inline constexpr Key level_complete = "level_complete";
/// int. Arcade progress, same rule; clamped to at most 13 (14 missions).
inline constexpr Key level_complete_arcade = "level_complete_arcade";
/// int. Brave-heart progress, same rule; clamped to at most 6 (7 missions).
inline constexpr Key level_complete_brave = "level_complete_brave";
/// int. Campaign finished: 1 reached the end, 2 the play-another-mode prompt was shown.
inline constexpr Key AllLevel_Completed_campain = "AllLevel_Completed_campain";
/// int. Same for arcade (progress above 13).
inline constexpr Key AllLevel_Completed_arcade = "AllLevel_Completed_arcade";
/// int. Same for brave heart (progress above 6).
inline constexpr Key AllLevel_Completed_brave = "AllLevel_Completed_brave";
/// int. 1 when brave heart is UNLOCKED (despite the name): campaign progress > 13 or video.
inline constexpr Key mode_brave_heart_lock = "mode_brave_heart_lock";
/// int. 1 when arcade is unlocked: campaign progress > 28 or video.
inline constexpr Key mode_arcade_lock = "mode_arcade_lock";
/// int. 1 when zombie mode is unlocked by video (also playable once campaign progress > 9).
inline constexpr Key mode_zombie_lock = "mode_zombie_lock";

// ---------------------------------------------------------------- currencies

/// int. Main coin balance ("BC").
inline constexpr Key bc_coins = "bc_coins";
/// int. Second balance ("KC"); 15 after the first run.
inline constexpr Key kc_coins = "kc_coins";
/// int. Coupon count.
inline constexpr Key coupon = "coupon";

// ---------------------------------------------------------------- arsenal

/// int. Index of the equipped gun (0 to 27). Also the prefix of the ownership keys:
/// `Composed(gun, N)` ("gun0" … "gun27") is 1 when gun N is owned.
inline constexpr Key gun = "gun";
inline constexpr int kGunCount = 28;  ///< gun indices 0 to 27
/// int. Last gun equipped per gun type (the gun-type names; 0, 15, 27 after the first run).
inline constexpr Key Sniper = "Sniper";
inline constexpr Key Assault = "Assault";
inline constexpr Key LMG = "LMG";
/// int. Index of the equipped bullet. Also the prefix of the ownership keys:
/// `Composed(bullet, N)` ("bullet0" … "bullet4") is 1 when bullet N is owned.
inline constexpr Key bullet = "bullet";
inline constexpr int kBulletCount = 5;  ///< bullet indices 0 to 4
/// int, prefix + gun index. Upgrade level of that gun (6 is the top); absent until first
/// read, which creates it as the gun's tier × 3.
inline constexpr Key upgrade_value = "upgrade_value";
/// int. Gun-selection category tab last opened.
inline constexpr Key category_val = "category_val";
/// int. Attachment levels read by the upgrade icons and the gun modifier; nothing writes
/// them, so they read 0.
inline constexpr Key GunAmmo1 = "GunAmmo1";
inline constexpr Key GunMagazine1 = "GunMagazine1";
inline constexpr Key GunMuzzle1 = "GunMuzzle1";
inline constexpr Key GunScope1 = "GunScope1";
inline constexpr Key gun_1_magazine = "gun_1_magazine";
inline constexpr Key gun_1_muzzle = "gun_1_muzzle";
inline constexpr Key gun_1_scope = "gun_1_scope";
inline constexpr Key gun_2_magazine = "gun_2_magazine";
inline constexpr Key gun_2_muzzle = "gun_2_muzzle";
inline constexpr Key gun_2_scope = "gun_2_scope";

// ---------------------------------------------------------------- mission scoring

/// int. Head-shot bonus of this mission (+20 a head hit); 0 when the gun arms.
inline constexpr Key head_shot_score = "head_shot_score";
/// int. Body-shot bonus of this mission (+10 any other hit); 0 when the gun arms.
inline constexpr Key body_shot_score = "body_shot_score";
/// int. Kill score of this mission (+100 a ragdoll kill); 0 when the gun arms.
inline constexpr Key total_score = "total_score";

// ---------------------------------------------------------------- zombie mode

/// int. Best zombie-mode point total.
inline constexpr Key hightest_zombies_score = "hightest_zombies_score";
/// int. Point total of the last zombie mission (10 coins a point into bc_coins).
inline constexpr Key total_Score_zombies = "total_Score_zombies";
/// int. New-high-score pop-up: 0 never ended, 1 armed, 2 shown (back to 1 next mission).
inline constexpr Key highscrore_popup = "highscrore_popup";
/// int. Giant zombies generated; its parity picks which giant comes next.
inline constexpr Key gaint_zombie_num = "gaint_zombie_num";
/// int. Zombie missions started; the second opens the free-ammo offer.
inline constexpr Key showammo_Panel = "showammo_Panel";
/// int. Times the mortar-ready arrow was shown; shown while this is 3 or less.
inline constexpr Key arrow_indicator_mortor = "arrow_indicator_mortor";

// ---------------------------------------------------------------- front end and prompts

/// int. 1 once the menu tutorial pointers were switched on (first main-menu entry).
inline constexpr Key StartToGameplayTutorial = "StartToGameplayTutorial";
/// int. Times the level-selection pointer was shown; shown while 0 and campaign progress 0.
inline constexpr Key LevelSelectionTutorial = "LevelSelectionTutorial";
/// int. 1 once the campaign was opened from mode selection; while 0 the main menu sends
/// its entry event.
inline constexpr Key camp_start_hand = "camp_start_hand";
/// int. Reset to 0 at every launch; 1 once the in-house promotion was shown this launch.
inline constexpr Key ad_lvlsec_val = "ad_lvlsec_val";
/// int. Rate prompt: 0 never shown, 1 shown at campaign progress 5, 2 shown at 20 or rated.
inline constexpr Key FirstRate = "FirstRate";
/// int, prefix + day slot 1 to 7. Week number (1-based from GameStartTime) in which that
/// slot of the seven-day reward strip was last claimed.
inline constexpr Key dailyRewardClaimed = "dailyRewardClaimed";
inline constexpr int kDailySlots = 7;  ///< day slots 1 to 7

// ---------------------------------------------------------------- settings

/// int. 1 once "music" and "sound" have their first values.
inline constexpr Key sounds_firsttime = "sounds_firsttime";
/// float. Menu music volume 0.0 to 1.0; 1.0 after the first run.
inline constexpr Key music = "music";
/// float. Sound volume 0.0 to 1.0 applied to the listener; 1.0 after the first run. The
/// listener is muted and unmuted only while this is exactly 1.0.
inline constexpr Key sound = "sound";
/// float. Look sensitivity; read with the default below.
inline constexpr Key sensitiveSlider = "sensitiveSlider";
inline constexpr float kSensitivityDefault = 0.75f;
/// int. Fire-control layout: 0 first layout, 1 mirrored.
inline constexpr Key controlSide = "controlSide";

// ---------------------------------------------------------------- advertising and analytics

/// int, read with default 0. 1 once the ad client has started at least once.
inline constexpr Key isResession = "isResession";
/// int, absent until checked. Cached check of an ad kind's unit identifier: 1 valid,
/// 0 invalid; once present the identifier is not checked again. The key is the kind name.
inline constexpr Key SmallBanner = "Small Banner";
inline constexpr Key LargeBanner = "Large Banner";
inline constexpr Key AdaptiveBanner = "Adaptive Banner";
inline constexpr Key SmartBanner = "Smart Banner";
inline constexpr Key AppOpen = "App Open";
inline constexpr Key interstitial = "interstitial";
inline constexpr Key interstitialStatic = "interstitialStatic";
inline constexpr Key interstitialResession = "interstitialResession";
inline constexpr Key rewardedVideo = "rewardedVideo";
inline constexpr Key rewardedInterstitial = "rewardedInterstitial";
/// int. 1 once the tutorial-complete analytics event has been sent.
inline constexpr Key level_tutorial_comp_check = "level_tutorial_comp_check";

// ---------------------------------------------------------------- per mode

/// The selected-mission key of a play mode (0 campaign, 1 arcade, 2 brave heart,
/// 3 zombie), or nullptr for any other value.
inline Key SelectedKey(int mode) {
    switch (mode) {
        case 0: return level_num;
        case 1: return level_num_arcade;
        case 2: return level_num_brave;
        case 3: return level_num_zombie;
        default: return nullptr;
    }
}

/// The progress key of a play mode, or nullptr for zombie mode (it has none) and any
/// other value.
inline Key ProgressKey(int mode) {
    switch (mode) {
        case 0: return level_complete;
        case 1: return level_complete_arcade;
        case 2: return level_complete_brave;
        default: return nullptr;
    }
}

}  // namespace sniper::keys
