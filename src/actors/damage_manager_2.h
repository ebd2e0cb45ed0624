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

class damage_manager_2 : public Component {
public:
    std::vector<TemplateRef> deadbody;   ///< corpse templates
    std::vector<AudioClipRef> hitsound;  ///< hit sounds (not played here)
    int hp = 100;                        ///< health; 0 or less is dead
    int Score = 10;                      ///< points value (not read here)
    float distancedamage = 0.0f;         ///< distance of the last hit

    void Update() override;

    void ApplyDamage(int damage, Vector3 velosity, float distance);
    /// The same, then the death with corpse template `suffix` once health has run out.
    void ApplyDamage(int damage, Vector3 velosity, float distance, int suffix);
    /// Swaps the actor for corpse template `suffix`, posed like the body; an index outside
    /// the templates does nothing.
    void Dead(int suffix);
    void CopyTransformsRecurse(Transform* source, GameObject* destination);

    static void Reflect(ClassBuilder<damage_manager_2>& c) {
        c.Field("deadbody", &damage_manager_2::deadbody)
            .Field("hitsound", &damage_manager_2::hitsound)
            .Field("hp", &damage_manager_2::hp)
            .Field("Score", &damage_manager_2::Score)
            .Field("distancedamage", &damage_manager_2::distancedamage)
            .Method("Dead", &damage_manager_2::Dead);
    }
};

}  // namespace sniper
