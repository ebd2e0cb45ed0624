#pragma once
// An older health component that some scenes still carry. Nothing in the game calls its
// damage operations; health reaches zero only through scene data or direct writes, and
// the death below follows.

#include <vector>

#include "platform/audio/AudioClipRef.h"
#include "platform/object/Component.h"
#include "platform/object/Math.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class DamageManager1 : public Component {
public:
    std::vector<TemplateRef> deadbody;   ///< corpse templates
    std::vector<AudioClipRef> hitsound;  ///< hit sounds (not played here)
    int hp = 100;                        ///< health; 0 or less is dead
    int Score = 10;                      ///< points value (not read here)
    float distancedamage = 0.0f;         ///< distance of the last hit
    bool flag = false;

    void Update() override;

    void ApplyDamage(int damage, Vector3 velosity, float distance);
    /// The same, then the death once health has run out.
    void ApplyDamage(int damage, Vector3 velosity, float distance, int suffix);
    /// The animated death (animator bool "Death"); an index outside the corpse templates
    /// does nothing.
    void Dead(int suffix);
    void CopyTransformsRecurse(Transform* source, GameObject* destination);

    static void Reflect(ClassBuilder<DamageManager1>& c) {
        c.Field("deadbody", &DamageManager1::deadbody)
            .Field("hitsound", &DamageManager1::hitsound)
            .Field("hp", &DamageManager1::hp)
            .Field("Score", &DamageManager1::Score)
            .Field("distancedamage", &DamageManager1::distancedamage)
            .Field("flag", &DamageManager1::flag)
            .Method("Dead", &DamageManager1::Dead);
    }
};

}  // namespace sniper
