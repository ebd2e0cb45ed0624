#pragma once
// One gun of the catalogue (content/catalogue/guns.yaml): its name, class, model, prices
// and its features at each of the seven upgrade levels. Entries are immutable once read
// and shared through GunPropertiesRef.

#include <memory>
#include <string>
#include <vector>

#include "arsenal/NamedTemplate.h"
#include "platform/audio/AudioClipRef.h"
#include "platform/ui/SpriteRef.h"

namespace sniper {

/// Weapon class. The names are also the stored keys remembering the last gun of each class.
enum class GunType { Sniper = 0, Assault = 1, LMG = 2 };

}  // namespace sniper
SNIPER_ENUM(sniper::GunType, "Sniper", "Assault", "LMG")

namespace sniper {

/// The stored-settings key of a gun type: "Sniper", "Assault" or "LMG".
const char* GunTypeKey(GunType type);

struct GunProperties {
    /// Prices of buying the gun; only the coin price ("bc_coins") is used.
    struct GunPrices {
        float gunCoinsPrice = 0;   ///< shown and parsed as a whole number
        float gunCashPrice = 0;
        float gunCouponPrice = 0;
    };
    /// Price of reaching one upgrade level; only the coin price is used.
    struct UpgradePrices {
        float upgradeCoinsPrice = 0;
        float upgradeCashPrice = 0;
        float upgradeCouponPrice = 0;
    };
    /// What the gun does at one upgrade level.
    struct GunFeatures {
        float zoom = 0;       ///< magnification figure shown by the zoom read-out
        float mag = 0;        ///< magazine size (truncated); also the projectile pool size
        float fireRate = 0;   ///< seconds between shots
        float stability = 0;  ///< vertical kick per shot, degrees (upgrade screens show 100 - 100 * s / 15)
        float offsetX = 0;    ///< aim offset copied into the gun
        float offsetY = 0;
        float damage = 0;     ///< damage per hit, truncated to an integer when applied
    };

    static constexpr int kLevels = 7;  ///< upgrade levels 0 to 6; 6 is the top

    int gunIndex = 0;             ///< place in the catalogue; composes "upgrade_value" + index
    int gunTier = 0;              ///< 0 to 2; the first read of the upgrade level starts at tier * 3
    std::string gunName;
    std::string gunDescription;
    std::string tags;             ///< short tag line shown under the name
    GunType gunType = GunType::Sniper;
    AudioClipRef gunSound;        ///< shot sound
    NamedTemplate gunBody;        ///< model placed into the mission gun's container
    SpriteRef gunImg;
    GunPrices gunPrices;
    std::vector<UpgradePrices> upgradePrices;  ///< element i: price of reaching level i
    std::vector<GunFeatures> gunFeatures;      ///< element i: features at level i

    /// Features at `level`, clamped into the table (an empty record when there is none).
    GunFeatures FeaturesAt(int level) const;
};

/// A shared, read-only catalogue gun. An empty handle reads as an empty gun record (no
/// features, Sniper, no model), so a reader never follows a null pointer.
class GunPropertiesRef {
public:
    GunPropertiesRef() = default;
    explicit GunPropertiesRef(std::shared_ptr<const GunProperties> gun) : gun_(std::move(gun)) {}

    /// Gun `index` of the current content's catalogue, or an empty handle.
    static GunPropertiesRef AtIndex(int index);
    /// The catalogue gun whose gunName is `name`, or an empty handle.
    static GunPropertiesRef Named(const std::string& name);

    const GunProperties* get() const { return gun_.get(); }
    const GunProperties& operator*() const;
    const GunProperties* operator->() const { return &**this; }
    explicit operator bool() const { return gun_ != nullptr; }
    friend bool operator==(const GunPropertiesRef& a, const GunPropertiesRef& b) { return a.gun_ == b.gun_; }

private:
    std::shared_ptr<const GunProperties> gun_;
};

/// In content a gun is its catalogue index (`gunProperties: 7`) or its gunName
/// (`gunProperties: "Ranger M24"`); an unknown one is a content error at its line.
template <> struct FieldTraits<GunPropertiesRef> {
    static constexpr const char* kType = "gun";
    static void Load(GunPropertiesRef& v, const ContentNode& n, LoadContext& ctx);
    static std::string Describe(const GunPropertiesRef& v) { return v ? v->gunName : "none"; }
};

}  // namespace sniper
