/*
 * Turns an index, a name or a content value into a shared handle on a bullet of the current
 * catalogue, and lets an empty handle be read as an empty record.
 */
#include "arsenal/BulletProperties.h"

#include "arsenal/GunCatalogue.h"

namespace sniper {

const BulletProperties& BulletPropertiesRef::operator*() const {
    static const BulletProperties kEmpty{};
    return bullet_ ? *bullet_ : kEmpty;
}

BulletPropertiesRef BulletPropertiesRef::AtIndex(int index) { return GunCatalogue::Current()->Bullet(index); }

BulletPropertiesRef BulletPropertiesRef::Named(const std::string& name) {
    return GunCatalogue::Current()->FindBullet(name);
}

void FieldTraits<BulletPropertiesRef>::Load(BulletPropertiesRef& v, const ContentNode& n, LoadContext& ctx) {
    v = BulletPropertiesRef();
    if (n.IsNull() || (n.IsScalar() && n.scalar.empty())) return;
    if (!n.IsScalar()) {
        ctx.Error(n, "expected a bullet: its catalogue index or its bulletName");
        return;
    }
    // An integer is tried first, so a bulletName that is itself a number, such as "7", would be
    // looked up as index 7.
    int index = 0;
    v = ParseInt(n.scalar, index) ? BulletPropertiesRef::AtIndex(index) : BulletPropertiesRef::Named(n.scalar);
    if (!v) ctx.Error(n, "unknown bullet \"" + n.scalar + "\" (not in " + GunCatalogue::kBulletsFile + ")");
}

}  // namespace sniper
