#pragma once
// The police siren of a street mission: it stops once the last target is down (the enemy
// counter stands down) and whenever the alarm calls `stop_siren()`. Scripts that sound it
// from the start say so with `playOnStart`.
//
// The counter is only armed a moment after the mission loads (the HUD applies the mission
// data first), so the siren waits until it has seen the counter armed before it takes a
// stood-down counter for the end of the fight.

#include "platform/audio/AudioSource.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class SirenScript : public Component {
public:
    Ref<AudioSource> police_siren_sound;

    void Start() override;
    void Update() override;

    /// Stops the siren at once.
    virtual void stop_siren();

    static void Reflect(ClassBuilder<SirenScript>& c);

protected:
    /// Whether the script sounds the siren when it first runs.
    virtual bool PlaysOnStart() const { return true; }
    /// Runs once, the first frame the counter stands down; stops the siren.
    virtual void OnFightOver() { stop_siren(); }

private:
    bool counterArmed_ = false;
    bool overDone_ = false;
};

}  // namespace sniper
