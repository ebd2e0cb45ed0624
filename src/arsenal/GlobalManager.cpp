#include "arsenal/GlobalManager.h"

#include "arsenal/GunCatalogue.h"
#include "core/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/object/World.h"

SNIPER_COMPONENT(sniper::GlobalManager)

namespace sniper {

GlobalManager* GlobalManager::Instance() {
    if (_instance) return _instance.get();
    if (GlobalManager* found = FindObjectOfType<GlobalManager>()) {
        _instance = Ref<GlobalManager>(found);
        return found;
    }
    GameObject* carrier = CreateGameObject("GlobalManager");
    auto* created = carrier->AddComponent<GlobalManager>();  // wakes at once and publishes itself
    _instance = Ref<GlobalManager>(created);
    return created;
}

bool GlobalManager::NullCheck() { return static_cast<bool>(_instance); }

void GlobalManager::SetGunProperties(const GunPropertiesRef& p) {
    mainGunProperties = p;
    int level = Prefs().GetInt(keys::Composed(keys::upgrade_value, p->gunIndex));
    mainGunFeatures = p->FeaturesAt(level);
}

SpriteRef GlobalManager::GunSprite(int gunIndex) const {
    if (gunIndex < 0 || gunIndex >= static_cast<int>(gunSprites.size())) return SpriteRef();
    return gunSprites[static_cast<std::size_t>(gunIndex)];
}

SpriteRef GlobalManager::BulletSprite(int bulletIndex) const {
    return bulletIndex < 0 ? SpriteRef() : GunSprite(kBulletSpriteOffset + bulletIndex);
}

void GlobalManager::Awake() {
    // One carrier for the whole run: a scene that brings its own copy (the menu, entered
    // again) gives way to the one that already holds the player's choice.
    if (_instance && _instance.get() != this) {
        // A carrier made on the way (a mission started before the menu was ever seen)
        // takes the designer's names and pictures from the menu's copy.
        if (_instance->gunNames.empty()) _instance->gunNames = gunNames;
        if (_instance->gunSprites.empty()) _instance->gunSprites = gunSprites;
        Destroy(gameObject());
        return;
    }
    _instance = Ref<GlobalManager>(this);
    // A carrier without a designer default (a mission started without the menu) carries
    // the equipped gun, so the mission gun always arms with real features.
    if (!mainGunProperties) {
        auto catalogue = GunCatalogue::Current();
        mainGunProperties = catalogue->Gun(Prefs().GetInt(keys::gun));
        if (!mainGunProperties) mainGunProperties = catalogue->Gun(0);
    }
    SetGunProperties(mainGunProperties);
    // Only a root survives scene loads; carry the manager alone, not its scene parent.
    if (transform()->parent()) transform()->SetParent(nullptr);
    DontDestroyOnLoad(gameObject());
}

void GlobalManager::OnDestroy() {
    if (_instance.get() == this) _instance.reset();
}

}  // namespace sniper
