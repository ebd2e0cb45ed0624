#pragma once
// The one player of the game's interface and mission cues: clicks, mission start, kill and
// miss stings, failure and completion, upgrade sounds, explosions and the two music
// tracks. Each scene that needs them has one; others call it through `instance` and skip
// the call when it is absent:
//
//     if (SoundControllerGamePlay::instance) SoundControllerGamePlay::instance->playKillShot();
//
// Every cue plays on `audioSource`, a new cue replacing the one before; only the click is
// layered on top. Volumes are left alone: the player's "sound" setting reaches every cue
// through the listener's volume. When it becomes active it lifts the listener's pause, so
// a scene always starts with audio running.
//
// A scene wires it with the clips of clips.yaml, e.g.:
//     - SoundControllerGamePlay:
//         audioSource: "SFX#AudioSource"
//         buttonClick: ui_click
//         levelStart: [level_start_1, level_start_2]
//         killShot: [kill_shot_1, kill_shot_2, kill_shot_3]
//         game_main_music: "Music#AudioSource"

#include <vector>

#include "platform/audio/AudioClipRef.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class SoundControllerGamePlay : public Component {
public:
    static inline Ref<SoundControllerGamePlay> instance;  ///< published when it wakes

    static constexpr float kStingDelay = 0.7f;  ///< seconds (game time) before a kill or miss sting

    Ref<AudioSource> audioSource;                 ///< plays every cue
    AudioClipRef buttonClick;
    AudioClipRef levelFailed;
    std::vector<AudioClipRef> levelComplete;      ///< one at random
    AudioClipRef levelComplete_panel_animation_sound;
    std::vector<AudioClipRef> levelStart;         ///< one at random
    std::vector<AudioClipRef> upgradeGunsWarning; ///< one at random
    std::vector<AudioClipRef> missShot;           ///< one at random
    std::vector<AudioClipRef> killShot;           ///< one at random
    std::vector<AudioClipRef> enemyAttack;        ///< one at random
    AudioClipRef explosion;
    AudioClipRef upgradedSound;
    Ref<AudioSource> game_main_music;             ///< background music
    Ref<AudioSource> game_music_suspense;         ///< music once shooting has started

    /// The click, layered on whatever plays.
    void PlayClickSound();
    void playLevelStart();
    void playLevelFailed();
    void playLevelComplete();
    void playLevelComplete_animation_sound();
    void playUpgradeGunsWarning();
    /// A kill sting, 0.7 seconds later.
    void playKillShot();
    /// A miss sting, 0.7 seconds later.
    void playMissShot();
    void playEnemyAttack();
    /// Main music gives way to the suspense music (called on every shot).
    void suspense_music();
    void StopBackgroundSounds();
    /// Pause or resume every source through the listener.
    void PauseAllSounds();
    void ResumeAllSounds();
    void PlayExplosionSound();
    void PlayUpgradedGunSound();

    /// The delayed halves of playKillShot and playMissShot (called by name).
    void KillShotNow();
    void MissShotNow();

    void Awake() override;
    void OnEnable() override;

    static void Reflect(ClassBuilder<SoundControllerGamePlay>& c) {
        c.Field("audioSource", &SoundControllerGamePlay::audioSource)
            .Field("buttonClick", &SoundControllerGamePlay::buttonClick)
            .Field("levelFailed", &SoundControllerGamePlay::levelFailed)
            .Field("levelComplete", &SoundControllerGamePlay::levelComplete)
            .Field("levelComplete_panel_animation_sound", &SoundControllerGamePlay::levelComplete_panel_animation_sound)
            .Field("levelStart", &SoundControllerGamePlay::levelStart)
            .Field("upgradeGunsWarning", &SoundControllerGamePlay::upgradeGunsWarning)
            .Field("missShot", &SoundControllerGamePlay::missShot)
            .Field("killShot", &SoundControllerGamePlay::killShot)
            .Field("enemyAttack", &SoundControllerGamePlay::enemyAttack)
            .Field("explosion", &SoundControllerGamePlay::explosion)
            .Field("upgradedSound", &SoundControllerGamePlay::upgradedSound)
            .Field("game_main_music", &SoundControllerGamePlay::game_main_music)
            .Field("game_music_suspense", &SoundControllerGamePlay::game_music_suspense)
            .Method("PlayClickSound", &SoundControllerGamePlay::PlayClickSound)
            .Method("playLevelStart", &SoundControllerGamePlay::playLevelStart)
            .Method("playLevelFailed", &SoundControllerGamePlay::playLevelFailed)
            .Method("playLevelComplete", &SoundControllerGamePlay::playLevelComplete)
            .Method("playLevelComplete_animation_sound", &SoundControllerGamePlay::playLevelComplete_animation_sound)
            .Method("playUpgradeGunsWarning", &SoundControllerGamePlay::playUpgradeGunsWarning)
            .Method("playKillShot", &SoundControllerGamePlay::playKillShot)
            .Method("playMissShot", &SoundControllerGamePlay::playMissShot)
            .Method("playEnemyAttack", &SoundControllerGamePlay::playEnemyAttack)
            .Method("suspense_music", &SoundControllerGamePlay::suspense_music)
            .Method("StopBackgroundSounds", &SoundControllerGamePlay::StopBackgroundSounds)
            .Method("PauseAllSounds", &SoundControllerGamePlay::PauseAllSounds)
            .Method("ResumeAllSounds", &SoundControllerGamePlay::ResumeAllSounds)
            .Method("PlayExplosionSound", &SoundControllerGamePlay::PlayExplosionSound)
            .Method("PlayUpgradedGunSound", &SoundControllerGamePlay::PlayUpgradedGunSound)
            .Method("KillShotNow", &SoundControllerGamePlay::KillShotNow)
            .Method("MissShotNow", &SoundControllerGamePlay::MissShotNow);
    }

private:
    /// Replaces the cue on `audioSource` with `clip` (nothing without a source or clip).
    void PlayCue(const AudioClipRef& clip);
    /// One of `clips` drawn uniformly; empty when the list is.
    static AudioClipRef Pick(const std::vector<AudioClipRef>& clips);
};

}  // namespace sniper
