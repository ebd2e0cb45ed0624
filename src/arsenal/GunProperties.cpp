/*
 * Resolves guns from content, an index or a name into shared catalogue handles, where a handle
 * that found nothing still reads as an empty record.
 */
#include "arsenal/GunProperties.h"

#include <algorithm>

#include "arsenal/GunCatalogue.h"

namespace sniper {

const char* GunTypeKey(GunType type) {
    switch (type) {
        case GunType::Sniper: return "Sniper";
        case GunType::Assault: return "Assault";
        case GunType::LMG: return "LMG";
    }
    return "Sniper";
}

GunProperties::GunFeatures GunProperties::FeaturesAt(int level) const {
    if (gunFeatures.empty()) return GunFeatures{};
    int last = static_cast<int>(gunFeatures.size()) - 1;
    // With seven records, level 9 reads record 6 and level -1 reads record 0.
    return gunFeatures[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

const GunProperties& GunPropertiesRef::operator*() const {
    static const GunProperties kEmpty{};
    return gun_ ? *gun_ : kEmpty;
}

GunPropertiesRef GunPropertiesRef::AtIndex(int index) { return GunCatalogue::Current()->Gun(index); }

GunPropertiesRef GunPropertiesRef::Named(const std::string& name) {
    return GunCatalogue::Current()->FindGun(name);
}

void FieldTraits<GunPropertiesRef>::Load(GunPropertiesRef& v, const ContentNode& n, LoadContext& ctx) {
    // Cleared first, so a null, empty or faulty node does not keep an earlier gun.
    v = GunPropertiesRef();
    if (n.IsNull() || (n.IsScalar() && n.scalar.empty())) return;
    if (!n.IsScalar()) {
        ctx.Error(n, "expected a gun: its catalogue index or its gunName");
        return;
    }
    int index = 0;
    // A whole number is taken as an index, so a gunName of digits alone cannot be reached by name.
    v = ParseInt(n.scalar, index) ? GunPropertiesRef::AtIndex(index) : GunPropertiesRef::Named(n.scalar);
    if (!v) ctx.Error(n, "unknown gun \"" + n.scalar + "\" (not in " + GunCatalogue::kGunsFile + ")");
}

}  // namespace sniper
