/*
 * Cues funnel through PlayCue onto one shared source, those with several clips passing through
 * Pick first. Kill and miss stings go through Invoke and reach PlayCue later, so a cue started in
 * between is cut off by the sting. Music runs on two sources of its own, so cues never replace it.
 */
#include "mission/SoundControllerGamePlay.h"

#include "platform/audio/AudioListener.h"
#include "platform/random/Random.h"

SNIPER_COMPONENT(sniper::SoundControllerGamePlay)

namespace sniper {

void SoundControllerGamePlay::Awake() { instance = Ref<SoundControllerGamePlay>(this); }

void SoundControllerGamePlay::OnEnable() { AudioListener::SetPause(false); }

AudioClipRef SoundControllerGamePlay::Pick(const std::vector<AudioClipRef>& clips) {
    // An empty list has no valid index, so it yields an empty clip, which PlayCue then ignores.
    if (clips.empty()) return AudioClipRef();
    // The index relies on the upper bound being exclusive: three clips give Range(0, 3), hence 0,
    // 1 or 2.
    return clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

void SoundControllerGamePlay::PlayCue(const AudioClipRef& clip) {
    // This check precedes the assignment, so an unset clip leaves the current cue playing.
    if (!audioSource || !clip) return;
    audioSource->clip = clip;
    audioSource->Play();
}

void SoundControllerGamePlay::PlayClickSound() {
    if (audioSource && buttonClick) audioSource->PlayOneShot(buttonClick);
}

void SoundControllerGamePlay::playLevelStart() { PlayCue(Pick(levelStart)); }
void SoundControllerGamePlay::playLevelFailed() { PlayCue(levelFailed); }
void SoundControllerGamePlay::playLevelComplete() { PlayCue(Pick(levelComplete)); }
void SoundControllerGamePlay::playLevelComplete_animation_sound() { PlayCue(levelComplete_panel_animation_sound); }
void SoundControllerGamePlay::playUpgradeGunsWarning() { PlayCue(Pick(upgradeGunsWarning)); }
void SoundControllerGamePlay::playEnemyAttack() { PlayCue(Pick(enemyAttack)); }
void SoundControllerGamePlay::PlayExplosionSound() { PlayCue(explosion); }
void SoundControllerGamePlay::PlayUpgradedGunSound() { PlayCue(upgradedSound); }

// Stings wait a moment so they land after the shot itself; each kill schedules its own.
void SoundControllerGamePlay::playKillShot() { Invoke("KillShotNow", kStingDelay); }
// The string has to match the method's name, so a rename must change both.
void SoundControllerGamePlay::playMissShot() { Invoke("MissShotNow", kStingDelay); }
void SoundControllerGamePlay::KillShotNow() { PlayCue(Pick(killShot)); }
// With no miss sting set nothing plays (the source's last cue is not repeated).
void SoundControllerGamePlay::MissShotNow() { PlayCue(Pick(missShot)); }

void SoundControllerGamePlay::suspense_music() {
    if (game_main_music) game_main_music->Stop();
    // Every shot calls this; a track already running carries on rather than restarting.
    if (game_music_suspense && !game_music_suspense->isPlaying()) game_music_suspense->Play();
}

// A later suspense_music call starts the suspense track again, since it only checks whether that
// track is playing.
void SoundControllerGamePlay::StopBackgroundSounds() {
    if (game_main_music) game_main_music->Stop();
    if (game_music_suspense) game_music_suspense->Stop();
}

void SoundControllerGamePlay::PauseAllSounds() { AudioListener::SetPause(true); }
void SoundControllerGamePlay::ResumeAllSounds() { AudioListener::SetPause(false); }

}  // namespace sniper
