#pragma once
// The gun as it sits on the gun object: it arms from the chosen catalogue entry when the
// mission starts (the mission's shot statistics zeroed) and, every frame while the gun
// may fire, runs the gun's state machine against its animator:
//
//   0 ready      chamber empty: work the bolt if the magazine has a cartridge, else reload
//   1 cooldown   a bolt-action shot was fired; the bolt is worked once CooldownTime passed
//   2 bolt       the case flies out past BoltTime of "Bolt", ready again past 0.9
//   3 empty      start the reload (the mortar has its own)
//   4 reload     the magazine is full again past 0.8 of "Reload"
//   5 mortar     the mortar reloads past 0.9 of "Reload"; after its last shell the
//                holder switches back to the rifle
//
// A bolt or reload forces the zoom out and zooms back in when it is done.

#include "platform/animation/Animator.h"
#include "mission/UIManager.h"
#include "weapon/Gun.h"

namespace sniper {

class GunMecanim : public Gun {
public:
    Ref<Animator> animator;  ///< the gun's animator; found on the gun object at arming when unset

    static constexpr float kBoltDone = 0.9f;         ///< normalised "Bolt" time: chambered
    static constexpr float kReloadDone = 0.8f;       ///< normalised "Reload" time: magazine full
    static constexpr float kMortarReloadDone = 0.9f; ///< normalised "Reload" time for the mortar
    static constexpr float kMinimumPitch = 0.5f;     ///< the gun's sounds slow down no further

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void ShootAnimation() override;

    /// Takes the chosen gun's features: magazine, fire rate, kick, offset, damage, sound.
    void InitializingData();
    /// Fills the projectile pool when the gun is in the scene.
    void InitializeBullets();

    static void Reflect(ClassBuilder<GunMecanim>& c) {
        c.Base<Gun>()
            .Field("animator", &GunMecanim::animator)
            .Method("InitializingData", &GunMecanim::InitializingData)
            .Method("InitializeBullets", &GunMecanim::InitializeBullets);
    }

private:
    void RunStateMachine();
    void StepReady();
    void StepBolt();
    void StepEmpty();
    void StepReload();
    void StepMortarReload();
    /// The animator is in `state` past normalised time `t`.
    bool InStatePast(const std::string& state, float t) const;
    /// The HUD's magazine read-out shows `count`.
    void ShowBulletCount(int count);

    Ref<UIManager> hud_;  // the mission HUD found at arming
};

}  // namespace sniper
