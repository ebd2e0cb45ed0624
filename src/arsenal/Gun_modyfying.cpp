/*
 * Switches off the attachment models of two guns, then switches on the one stored for each slot.
 * This happens once, in Start, so a choice stored later does not show through this code.
 */
#include "arsenal/Gun_modyfying.h"

#include "core/StoredKeys.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"

SNIPER_COMPONENT(sniper::Gun_modyfying)

namespace sniper {

namespace {

void HideFirst(std::vector<Ref<GameObject>>& parts, int count) {
    // The list size also bounds the loop, so a list shorter than count is fine; entries past count
    // keep their state.
    for (int i = 0; i < count && i < static_cast<int>(parts.size()); ++i)
        if (parts[static_cast<std::size_t>(i)]) parts[static_cast<std::size_t>(i)]->SetActive(false);
}

void ShowStored(std::vector<Ref<GameObject>>& parts, keys::Key key) {
    // An index outside the list, or an empty entry, shows nothing and leaves the slot bare.
    const int i = Prefs().GetInt(key);
    if (i >= 0 && i < static_cast<int>(parts.size()) && parts[static_cast<std::size_t>(i)])
        parts[static_cast<std::size_t>(i)]->SetActive(true);
}

}  // namespace

void Gun_modyfying::Start() {
    for (auto* scopes : {&gun_1_Scope, &gun_2_Scope}) HideFirst(*scopes, kScopes);
    for (auto* muzzles : {&gun_1_Muzzle, &gun_2_Muzzle}) HideFirst(*muzzles, kMuzzles);
    for (auto* mags : {&gun_1_Magazine, &gun_2_Magazine}) HideFirst(*mags, kMagazines);
    // Must follow the hiding above, as ShowStored only switches parts on.
    ShowStored(gun_1_Scope, keys::gun_1_scope);
    ShowStored(gun_1_Muzzle, keys::gun_1_muzzle);
    ShowStored(gun_1_Magazine, keys::gun_1_magazine);
    ShowStored(gun_2_Scope, keys::gun_2_scope);
    ShowStored(gun_2_Muzzle, keys::gun_2_muzzle);
    ShowStored(gun_2_Magazine, keys::gun_2_magazine);
}

}  // namespace sniper
