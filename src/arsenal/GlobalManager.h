#pragma once
// The one object that carries the chosen gun from the menu into a mission. It survives
// scene loads and holds the chosen gun with its features at its current upgrade level;
// the mission gun reads both when it arms, the HUD's zoom read-out reads the zoom.
//
//     GlobalManager* gm = GlobalManager::Instance();   // found or created, never null
//     gm->SetGunProperties(GunPropertiesRef::AtIndex(Prefs().GetInt("gun")));
//     float damage = gm->mainGunFeatures.damage;

#include <string>
#include <vector>

#include "arsenal/BulletProperties.h"
#include "arsenal/GunProperties.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/ui/SpriteRef.h"

namespace sniper {

class GlobalManager : public Component {
public:
    static constexpr int kBulletSpriteOffset = 35;  ///< bullet N's picture is gunSprites[35 + N]

    static inline Ref<GlobalManager> _instance;  ///< the well-known instance

    GunProperties::GunFeatures mainGunFeatures;  ///< the chosen gun at its upgrade level
    GunPropertiesRef mainGunProperties;          ///< the chosen gun; designer default before any choice
    GunPropertiesRef sniperGun, AMGGun;          ///< designer references
    BulletPropertiesRef mainBulletProperties;    ///< designer reference
    std::vector<std::string> gunNames;           ///< gun names by index
    std::vector<SpriteRef> gunSprites;           ///< gun N at element N, bullet N at 35 + N

    /// The published instance; else one found in the loaded scenes; else a new object
    /// "GlobalManager" carrying the component. Published and returned; never null.
    static GlobalManager* Instance();
    /// True when an instance is published.
    static bool NullCheck();

    /// Chooses `p`: mainGunProperties = p, mainGunFeatures = p's features at the level
    /// stored under "upgrade_value" + p's gunIndex (absent reads 0 here).
    void SetGunProperties(const GunPropertiesRef& p);

    /// Pictures: gunSprites[gunIndex], gunSprites[35 + bulletIndex]; no sprite when absent.
    SpriteRef GunSprite(int gunIndex) const;
    SpriteRef BulletSprite(int bulletIndex) const;

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(ClassBuilder<GlobalManager>& c) {
        c.Field("mainGunProperties", &GlobalManager::mainGunProperties)
            .Field("sniperGun", &GlobalManager::sniperGun)
            .Field("AMGGun", &GlobalManager::AMGGun)
            .Field("mainBulletProperties", &GlobalManager::mainBulletProperties)
            .Field("gunNames", &GlobalManager::gunNames)
            .Field("gunSprites", &GlobalManager::gunSprites);
    }
};

}  // namespace sniper
