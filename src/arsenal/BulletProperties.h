#pragma once
// One bullet of the catalogue (content/catalogue/bullets.yaml): name, description, prices
// and the bullet-follow camera template the bullet flies with.

#include <memory>
#include <string>

#include "arsenal/NamedTemplate.h"
#include "platform/scene/Reflection.h"

namespace sniper {

struct BulletProperties {
    struct BulletPrices {
        float bulletCoinsPrice = 0;  ///< price in "bc_coins"
        float bulletCashPrice = 0;
        float bulletCouponPice = 0;
    };

    int bulletIndex = 0;          ///< place in the catalogue; composes "bullet" + index
    std::string bulletName;
    std::string bulletDescription;
    BulletPrices bulletPrices;
    NamedTemplate bulletCamera;   ///< bullet-follow camera template (content/templates/bullets)
};

/// A shared, read-only catalogue bullet; an empty handle reads as an empty bullet record.
class BulletPropertiesRef {
public:
    BulletPropertiesRef() = default;
    explicit BulletPropertiesRef(std::shared_ptr<const BulletProperties> b) : bullet_(std::move(b)) {}

    /// Bullet `index` of the current content's catalogue, or an empty handle.
    static BulletPropertiesRef AtIndex(int index);
    static BulletPropertiesRef Named(const std::string& name);

    const BulletProperties* get() const { return bullet_.get(); }
    const BulletProperties& operator*() const;
    const BulletProperties* operator->() const { return &**this; }
    explicit operator bool() const { return bullet_ != nullptr; }
    friend bool operator==(const BulletPropertiesRef& a, const BulletPropertiesRef& b) {
        return a.bullet_ == b.bullet_;
    }

private:
    std::shared_ptr<const BulletProperties> bullet_;
};

/// In content a bullet is its catalogue index or its bulletName.
template <> struct FieldTraits<BulletPropertiesRef> {
    static constexpr const char* kType = "bullet";
    static void Load(BulletPropertiesRef& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const BulletPropertiesRef& v) { return v ? v->bulletName : "none"; }
};

}  // namespace sniper
