#pragma once
// What the older health components some scenes still carry have in common: their designer
// fields, the damage they take while alive and how a corpse is posed like the body.
// Nothing in the game calls their damage operations; health reaches zero only through
// scene data or direct writes, and each one's own death follows.

#include <vector>

#include "platform/audio/AudioClipRef.h"
#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class OlderHealth : public Component {
public:
    std::vector<TemplateRef> deadbody;   ///< corpse templates
    std::vector<AudioClipRef> hitsound;  ///< hit sounds (not played here)
    int hp = 100;                        ///< health; 0 or less is dead
    int Score = 10;                      ///< points value (not read here)
    float distancedamage = 0.0f;         ///< distance of the last hit

    /// Wounds while alive: remembers the distance and takes the damage.
    void ApplyDamage(int damage, Vector3 velosity, float distance);
    /// The same, then the death (`OutOfHealth`) once health has run out.
    void ApplyDamage(int damage, Vector3 velosity, float distance, int suffix);
    void CopyTransformsRecurse(Transform* source, GameObject* destination);

    static void Reflect(ClassBuilder<OlderHealth>& c) {
        c.Field("deadbody", &OlderHealth::deadbody)
            .Field("hitsound", &OlderHealth::hitsound)
            .Field("hp", &OlderHealth::hp)
            .Field("Score", &OlderHealth::Score)
            .Field("distancedamage", &OlderHealth::distancedamage);
    }

protected:
    /// The death that follows a wound which ran health out, with corpse template `suffix`.
    virtual void OutOfHealth(int suffix) = 0;
};

}  // namespace sniper
