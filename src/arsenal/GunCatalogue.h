#pragma once
// The gun and bullet catalogue of a content directory:
//
//     content/catalogue/guns.yaml      guns: [ <gun>, ... ]        (28 guns, indices 0 to 27)
//     content/catalogue/bullets.yaml   bullets: [ <bullet>, ... ]  (5 bullets, indices 0 to 4)
//
// A <gun> lists every field of GunProperties by name:
//     - gunIndex: 0                    # must equal its place in the list
//       gunTier: 0                     # 0 to 2
//       gunName: Ranger M24
//       gunDescription: ...
//       tags: ...
//       gunType: Sniper                # Sniper, Assault or LMG
//       gunSound: shot_sniper          # a clip of clips.yaml
//       gunBody: Gun_Ranger_M24        # a template (content/templates/guns)
//       gunImg: gun_0                  # a sprite name
//       gunPrices: { gunCoinsPrice: 0, gunCashPrice: 0, gunCouponPrice: 0 }
//       upgradePrices: [ { upgradeCoinsPrice: 0, upgradeCashPrice: 0, upgradeCouponPrice: 0 }, ... ]  # 7
//       gunFeatures: [ { zoom, mag, fireRate, stability, offsetX, offsetY, damage }, ... ]            # 7
// A <bullet>: bulletIndex, bulletName, bulletDescription,
//     bulletPrices: { bulletCoinsPrice, bulletCashPrice, bulletCouponPice }, bulletCamera (a template).
//
// Every fault is reported with its file and line; the entries that read cleanly are kept.
// A template that the content does not have is reported by the content check but is not
// fatal at run time (the model is then simply not placed). `sniper content check` reads
// both files.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arsenal/BulletProperties.h"
#include "arsenal/GunProperties.h"
#include "core/StoredKeys.h"
#include "platform/scene/ContentLibrary.h"

namespace sniper {

class GunCatalogue {
public:
    static constexpr const char* kGunsFile = "catalogue/guns.yaml";
    static constexpr const char* kBulletsFile = "catalogue/bullets.yaml";
    static constexpr int kGunCount = keys::kGunCount;     ///< guns the stored keys count ("gun0" to "gun27")
    static constexpr int kBulletCount = keys::kBulletCount;   ///< bullets the stored keys count ("bullet0" to "bullet4")

    /// Reads both files of `contentRoot`; faults go to `errors`. When `templates` is given,
    /// model and camera names that it does not hold are reported too.
    static std::shared_ptr<const GunCatalogue> Read(const std::filesystem::path& contentRoot,
                                                    std::vector<ContentError>& errors,
                                                    ContentLibrary* templates = nullptr);
    /// Reads parsed files (tests and tools). `clipsRoot` is the content directory whose
    /// clip table the sound names are looked up in.
    static std::shared_ptr<const GunCatalogue> FromNodes(const ContentNode* guns, const std::string& gunsFile,
                                                         const ContentNode* bullets, const std::string& bulletsFile,
                                                         const std::filesystem::path& clipsRoot,
                                                         std::vector<ContentError>& errors,
                                                         ContentLibrary* templates = nullptr);
    /// The catalogue of a content directory, read on first use and kept for the run.
    static std::shared_ptr<const GunCatalogue> ForContent(const std::filesystem::path& contentRoot);
    /// The catalogue of the current engine's content directory (empty without one).
    static std::shared_ptr<const GunCatalogue> Current();
    /// Adds the catalogue check to `ContentLibrary::CheckAll` (done once at start-up).
    static void RegisterChecker();

    const std::vector<GunPropertiesRef>& guns() const { return guns_; }
    const std::vector<BulletPropertiesRef>& bullets() const { return bullets_; }
    /// Gun `index`, or an empty handle when out of range.
    GunPropertiesRef Gun(int index) const;
    GunPropertiesRef FindGun(std::string_view gunName) const;
    BulletPropertiesRef Bullet(int index) const;
    BulletPropertiesRef FindBullet(std::string_view bulletName) const;

private:
    std::vector<GunPropertiesRef> guns_;
    std::vector<BulletPropertiesRef> bullets_;
};

}  // namespace sniper
