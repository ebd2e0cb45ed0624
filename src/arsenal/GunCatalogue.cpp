/*
 * Turns the gun and bullet lists of a content directory into shared, read-only records and answers
 * lookups by index or name. Current and ForContent go through a per-directory cache to Read, which
 * parses the files and hands the trees to FromNodes; that builds the entries with ReadGun and
 * ReadBullet, whose field readers run inside EntryReader::Record. Faults are collected as reading
 * goes on, and a faulty entry becomes an empty handle in its own place. Current also passes the
 * cached errors to the engine, while the content check reads afresh with the template library at
 * hand.
 */
#include "arsenal/GunCatalogue.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "platform/audio/ClipTable.h"
#include "platform/engine/Engine.h"

namespace sniper {

namespace {

// Reads one file's entries, reporting each fault at its line and naming the entry.
class EntryReader {
public:
    // `errors` is held by reference and appended to, so it must outlive the reader; the gun and
    // bullet readers in FromNodes both add to the caller's list.
    EntryReader(std::string file, std::vector<ContentError>& errors) : file_(std::move(file)), errors_(errors) {}

    void Error(const ContentNode& at, const std::string& name, std::string message) {
        errors_.push_back(ContentError{file_, at.line, name, std::move(message)});
    }
    const std::string& file() const { return file_; }

    /// The list under `key` of the file's root map, or nullptr (reported).
    const ContentNode* List(const ContentNode* root, const char* key) {
        // A null root, a root that is not a map and a missing key all end as null here and share
        // one error. Without a root there is no line to point at, so a default node is used in its
        // place.
        const ContentNode* list = root && root->IsMap() ? root->Get(key) : nullptr;
        if (!list || !list->IsSequence()) {
            Error(root ? *root : ContentNode{}, key, std::string("expected a list \"") + key + "\"");
            return nullptr;
        }
        return list;
    }

    /// Reads a map whose keys are all listed in `fields`; each field is required.
    using FieldReader = std::function<bool(const ContentNode&)>;
    // Walks the node's entries rather than `fields`, so that unknown and repeated keys are
    // noticed, then goes over `seen` for the fields that never came. No fault ends the walk: one
    // unknown key and two missing fields add three errors. Readers run in the order of the node's
    // entries, so one must not count on another having run before it.
    bool Record(const ContentNode& node, const std::string& name, const std::string& what,
                const std::vector<std::pair<const char*, FieldReader>>& fields) {
        if (!node.IsMap()) {
            Error(node, name, "expected a map of " + what + " fields");
            return false;
        }
        bool ok = true;
        std::vector<bool> seen(fields.size());  // by the field's place in `fields`
        for (const auto& [key, value] : node.entries) {
            auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return key == f.first; });
            if (it == fields.end()) {
                std::string known;
                for (const auto& f : fields) known += (known.empty() ? "" : ", ") + std::string(f.first);
                Error(value, name, "unknown " + what + " field \"" + key + "\" (" + known + ")");
                ok = false;
                continue;
            }
            const auto at = static_cast<std::size_t>(it - fields.begin());
            if (seen[at]) {
                Error(value, name, what + " field \"" + key + "\" given twice");
                ok = false;
                continue;
            }
            // Marked before the value is read, so a field with a bad value is reported for that
            // value and not as missing too.
            seen[at] = true;
            if (!it->second(value)) ok = false;
        }
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (!seen[i]) {
                Error(node, name, what + " field \"" + std::string(fields[i].first) + "\" is missing");
                ok = false;
            }
        return ok;
    }

    // A field reader is used within the Record call it is made for, while the entry's name
    // it reports errors under is alive: it keeps that name by reference, not a copy a field.
    FieldReader Float(float& out, const std::string& name, const char* key, float min = -1e30f) {
        // The number is in `out` before the range is tested, so a rejected value stays there; the
        // false result makes Record fail, and the entry is then dropped. The bound itself is
        // accepted: with a minimum of 1, 1 passes and 0.5 does not.
        return [this, &out, &name, key, min](const ContentNode& n) {
            if (!n.IsScalar() || !ParseFloat(n.scalar, out)) {
                Error(n, name, std::string(key) + ": expected a number");
                return false;
            }
            if (out < min) {
                Error(n, name, std::string(key) + ": must be at least " + FieldTraits<float>::Describe(min));
                return false;
            }
            return true;
        };
    }
    FieldReader Int(int& out, const std::string& name, const char* key) {
        return [this, &out, &name, key](const ContentNode& n) {
            if (!n.IsScalar() || !ParseInt(n.scalar, out)) {
                Error(n, name, std::string(key) + ": expected an integer");
                return false;
            }
            return true;
        };
    }
    FieldReader Text(std::string& out, const std::string& name, const char* key, bool required) {
        // `required` is about the text, not the key, which Record demands in either case. A null
        // value gets past the type check, so an optional text can be left blank in the file.
        return [this, &out, &name, key, required](const ContentNode& n) {
            if (!n.IsScalar() && !n.IsNull()) {
                Error(n, name, std::string(key) + ": expected text");
                return false;
            }
            out = n.scalar;
            if (required && out.empty()) {
                Error(n, name, std::string(key) + ": must not be empty");
                return false;
            }
            return true;
        };
    }
    /// A template name; a template the content lacks is reported but the name is kept.
    FieldReader Template(NamedTemplate& out, const std::string& name, const char* key, ContentLibrary* templates) {
        return [this, &out, &name, key, templates](const ContentNode& n) {
            if (!n.IsScalar() || n.scalar.empty()) {
                Error(n, name, std::string(key) + ": expected a template name");
                return false;
            }
            out = NamedTemplate(n.scalar);
            // The result stays true when the template is not found, so the fault reaches the error
            // list but the gun or bullet is kept. With a null `templates`, as when CatalogueFor
            // reads, the lookup is skipped.
            if (templates && !templates->FindTemplate(n.scalar))
                Error(n, name, std::string(key) + ": no template \"" + n.scalar + "\" in content/templates");
            return true;
        };
    }
    /// A list of exactly `count` records, each read by `one`.
    template <class T>
    FieldReader Levels(std::vector<T>& out, const std::string& name, const char* key, int count,
                       std::function<bool(const ContentNode&, T&, const std::string&)> one) {
        return [this, &out, &name, key, count, one](const ContentNode& n) {
            if (!n.IsSequence()) {
                Error(n, name, std::string(key) + ": expected a list of " + std::to_string(count) + " levels");
                return false;
            }
            bool ok = true;
            // A wrong count does not stop the reading: six levels where seven are expected are
            // still read, so that their own faults show up in the same pass.
            if (static_cast<int>(n.items.size()) != count) {
                Error(n, name, std::string(key) + ": has " + std::to_string(n.items.size()) + " levels, expected " +
                                   std::to_string(count) + " (levels 0 to " + std::to_string(count - 1) + ")");
                ok = false;
            }
            // Sized before the loop because the level readers write through references into `out`;
            // growing the vector on the way would move its elements.
            out.assign(n.items.size(), T{});
            // `one` stands before `&& ok` so that it runs for each level even after a failure; the
            // other way round, the first fault would hide the later ones. The name passed to it is
            // a temporary such as gun 3 "Ranger M24".gunFeatures[2], which lives until the call
            // returns and so outlasts the readers that refer to it.
            for (std::size_t i = 0; i < n.items.size(); ++i)
                ok = one(n.items[i], out[i], name + "." + key + "[" + std::to_string(i) + "]") && ok;
            return ok;
        };
    }

private:
    std::string file_;
    std::vector<ContentError>& errors_;
};

// Takes the name straight from the node, before the entry is read, so that an error in any field
// can carry it. Place 3 with the gunName Ranger M24 gives gun 3 "Ranger M24"; without a usable
// name the label is just gun 3.
std::string EntryName(const char* kind, std::size_t index, const ContentNode& node, const char* nameKey) {
    const ContentNode* n = node.IsMap() ? node.Get(nameKey) : nullptr;
    std::string label = std::string(kind) + " " + std::to_string(index);
    if (n && n->IsScalar() && !n->scalar.empty()) label += " \"" + n->scalar + "\"";
    return label;
}

// The readers made here refer to `g`, `name` and `place` by reference. Record runs them before
// this function returns, so none of them may be kept for later.
std::shared_ptr<const GunProperties> ReadGun(EntryReader& r, const ContentNode& node, std::size_t place,
                                             const ClipTable& clips, ContentLibrary* templates) {
    auto gun = std::make_shared<GunProperties>();
    GunProperties& g = *gun;
    const std::string name = EntryName("gun", place, node, "gunName");

    // A missing or unknown price is reported under the gun's label with .gunPrices added, a bad
    // number under the plain label with its key in the message. Zero is accepted as a price, a
    // negative number is not.
    auto prices = [&](const ContentNode& n) {
        auto& p = g.gunPrices;
        return r.Record(n, name + ".gunPrices", "price",
                        {{"gunCoinsPrice", r.Float(p.gunCoinsPrice, name, "gunCoinsPrice", 0)},
                         {"gunCashPrice", r.Float(p.gunCashPrice, name, "gunCashPrice", 0)},
                         {"gunCouponPrice", r.Float(p.gunCouponPrice, name, "gunCouponPrice", 0)}});
    };
    // Spelled out as a std::function because Levels deduces T from this argument as well as from
    // `out`, which fails for a bare lambda. `at` names the level, so an error tells which of them
    // is wrong.
    std::function<bool(const ContentNode&, GunProperties::UpgradePrices&, const std::string&)> upgrade =
        [&](const ContentNode& n, GunProperties::UpgradePrices& p, const std::string& at) {
            return r.Record(n, at, "upgrade price",
                            {{"upgradeCoinsPrice", r.Float(p.upgradeCoinsPrice, at, "upgradeCoinsPrice", 0)},
                             {"upgradeCashPrice", r.Float(p.upgradeCashPrice, at, "upgradeCashPrice", 0)},
                             {"upgradeCouponPrice", r.Float(p.upgradeCouponPrice, at, "upgradeCouponPrice", 0)}});
        };
    // mag and damage must be at least 1, and zoom, fireRate and stability at least 0. The offsets
    // are given no minimum of their own, so they may be negative.
    std::function<bool(const ContentNode&, GunProperties::GunFeatures&, const std::string&)> features =
        [&](const ContentNode& n, GunProperties::GunFeatures& f, const std::string& at) {
            bool ok = r.Record(n, at, "feature",
                               {{"zoom", r.Float(f.zoom, at, "zoom", 0)},
                                {"mag", r.Float(f.mag, at, "mag", 1)},
                                {"fireRate", r.Float(f.fireRate, at, "fireRate", 0)},
                                {"stability", r.Float(f.stability, at, "stability", 0)},
                                {"offsetX", r.Float(f.offsetX, at, "offsetX")},
                                {"offsetY", r.Float(f.offsetY, at, "offsetY")},
                                {"damage", r.Float(f.damage, at, "damage", 1)}});
            return ok;
        };
    // The position in `names` is cast to the enum, so the names must stand in the order of the
    // enumerators, counted from 0. A value that is not a scalar matches none of them and ends in
    // the same error as an unknown name.
    auto type = [&](const ContentNode& n) {
        const auto& names = EnumNames<GunType>::names;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (n.IsScalar() && n.scalar == names[i]) {
                g.gunType = static_cast<GunType>(i);
                return true;
            }
        r.Error(n, name, "gunType: expected Sniper, Assault or LMG");
        return false;
    };
    // Unlike a missing template, an unknown clip fails the field and with it the whole gun.
    auto sound = [&](const ContentNode& n) {
        if (!n.IsScalar() || n.scalar.empty()) {
            r.Error(n, name, "gunSound: expected a clip name");
            return false;
        }
        g.gunSound = clips.Find(n.scalar);
        if (!g.gunSound) {
            r.Error(n, name, "gunSound: unknown clip \"" + n.scalar + "\" (not in clips.yaml)");
            return false;
        }
        return true;
    };
    // Checks just the kind of value: the sprite name is not looked up, and null is accepted.
    auto sprite = [&](const ContentNode& n) {
        if (!n.IsScalar() && !n.IsNull()) {
            r.Error(n, name, "gunImg: expected a sprite name");
            return false;
        }
        g.gunImg = SpriteRef(n.scalar);
        return true;
    };
    // The Int reader is made and called on the spot, and the range is tested once it has stored a
    // number. Tier 2 starts at level 6, the last of 0 to 6; tier 3 would start at 9.
    auto tier = [&](const ContentNode& n) {
        if (!r.Int(g.gunTier, name, "gunTier")(n)) return false;
        if (g.gunTier < 0 || g.gunTier > 2) {
            // The first upgrade level is tier * 3 and must be one of the seven levels.
            r.Error(n, name, "gunTier: must be 0, 1 or 2");
            return false;
        }
        return true;
    };
    // An entry moved in the list without being renumbered fails here: gunIndex 4 in place 5 drops
    // that gun. For the guns that are kept, this makes Gun(i)->gunIndex equal to i.
    auto index = [&](const ContentNode& n) {
        if (!r.Int(g.gunIndex, name, "gunIndex")(n)) return false;
        if (g.gunIndex != static_cast<int>(place)) {
            r.Error(n, name, "gunIndex " + std::to_string(g.gunIndex) + " does not match its place " +
                                 std::to_string(place) + " in the list (the place is the gun's index in the stored keys)");
            return false;
        }
        return true;
    };

    // This table is both the set of allowed keys and the set of required ones, so a new row here
    // must be matched by a new key in each gun of the content file.
    bool ok = r.Record(node, name, "gun",
                       {{"gunIndex", index},
                        {"gunTier", tier},
                        {"gunName", r.Text(g.gunName, name, "gunName", true)},
                        {"gunDescription", r.Text(g.gunDescription, name, "gunDescription", false)},
                        {"tags", r.Text(g.tags, name, "tags", false)},
                        {"gunType", type},
                        {"gunSound", sound},
                        {"gunBody", r.Template(g.gunBody, name, "gunBody", templates)},
                        {"gunImg", sprite},
                        {"gunPrices", prices},
                        {"upgradePrices", r.Levels(g.upgradePrices, name, "upgradePrices", GunProperties::kLevels, upgrade)},
                        {"gunFeatures", r.Levels(g.gunFeatures, name, "gunFeatures", GunProperties::kLevels, features)}});
    // One failed field discards the whole gun. The null becomes an empty handle in FromNodes.
    return ok ? gun : nullptr;
}

// Follows the pattern of ReadGun: a label first, then readers that write into the new record, and
// null if one of them fails. The index must equal the place here too, while a missing camera
// template is reported without dropping the bullet.
std::shared_ptr<const BulletProperties> ReadBullet(EntryReader& r, const ContentNode& node, std::size_t place,
                                                   ContentLibrary* templates) {
    auto bullet = std::make_shared<BulletProperties>();
    BulletProperties& b = *bullet;
    const std::string name = EntryName("bullet", place, node, "bulletName");
    auto index = [&](const ContentNode& n) {
        if (!r.Int(b.bulletIndex, name, "bulletIndex")(n)) return false;
        if (b.bulletIndex != static_cast<int>(place)) {
            r.Error(n, name, "bulletIndex " + std::to_string(b.bulletIndex) + " does not match its place " +
                                 std::to_string(place) + " in the list");
            return false;
        }
        return true;
    };
    auto prices = [&](const ContentNode& n) {
        auto& p = b.bulletPrices;
        return r.Record(n, name + ".bulletPrices", "price",
                        {{"bulletCoinsPrice", r.Float(p.bulletCoinsPrice, name, "bulletCoinsPrice", 0)},
                         {"bulletCashPrice", r.Float(p.bulletCashPrice, name, "bulletCashPrice", 0)},
                         {"bulletCouponPice", r.Float(p.bulletCouponPice, name, "bulletCouponPice", 0)}});
    };
    bool ok = r.Record(node, name, "bullet",
                       {{"bulletIndex", index},
                        {"bulletName", r.Text(b.bulletName, name, "bulletName", true)},
                        {"bulletDescription", r.Text(b.bulletDescription, name, "bulletDescription", false)},
                        {"bulletPrices", prices},
                        {"bulletCamera", r.Template(b.bulletCamera, name, "bulletCamera", templates)}});
    return ok ? bullet : nullptr;
}

// Names must be unique: content refers to guns and bullets by name.
template <class Ref, class NameOf>
void CheckUnique(EntryReader& r, const ContentNode& list, const std::vector<Ref>& entries, NameOf nameOf,
                 const char* kind) {
    // `entries` runs parallel to `list.items`, so `i` finds both the name and its line. emplace
    // keeps the first holder: the names A, B, A report place 2 against place 0. Entries that
    // failed to read are skipped, so their names are not compared. A duplicate is reported but
    // stays in the catalogue, where a lookup by name finds the first.
    std::map<std::string, std::size_t> seen;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i]) continue;
        auto [it, fresh] = seen.emplace(nameOf(*entries[i]), i);
        if (!fresh)
            r.Error(list.items[i], std::string(kind) + " " + std::to_string(i),
                    "name \"" + it->first + "\" is already used by " + kind + " " + std::to_string(it->second));
    }
}

// Adds an error and nothing more: with 27 guns where 28 are expected, the 27 are still read.
void CheckCount(EntryReader& r, const ContentNode& list, int expected, const char* key) {
    if (static_cast<int>(list.items.size()) != expected)
        r.Error(list, key, "has " + std::to_string(list.items.size()) + " entries, expected " +
                               std::to_string(expected) + " (the stored keys count 0 to " +
                               std::to_string(expected - 1) + ")");
}

}  // namespace

// A null tree skips its half without an error, whereas a tree that lacks its list is reported. The
// result is never null, even when nothing was read, and CatalogueFor relies on that to tell a
// filled slot from a new one.
std::shared_ptr<const GunCatalogue> GunCatalogue::FromNodes(const ContentNode* guns, const std::string& gunsFile,
                                                            const ContentNode* bullets,
                                                            const std::string& bulletsFile,
                                                            const std::filesystem::path& clipsRoot,
                                                            std::vector<ContentError>& errors,
                                                            ContentLibrary* templates) {
    auto catalogue = std::make_shared<GunCatalogue>();
    auto clips = ClipTable::ForContent(clipsRoot);
    if (guns) {
        EntryReader r(gunsFile, errors);
        if (const ContentNode* list = r.List(guns, "guns")) {
            CheckCount(r, *list, kGunCount, "guns");
            // A faulty entry keeps its place (as an empty handle) so later indices stay right.
            for (std::size_t i = 0; i < list->items.size(); ++i)
                catalogue->guns_.emplace_back(ReadGun(r, list->items[i], i, *clips, templates));
            CheckUnique(r, *list, catalogue->guns_, [](const GunProperties& g) { return g.gunName; }, "gun");
        }
    }
    if (bullets) {
        EntryReader r(bulletsFile, errors);
        if (const ContentNode* list = r.List(bullets, "bullets")) {
            CheckCount(r, *list, kBulletCount, "bullets");
            for (std::size_t i = 0; i < list->items.size(); ++i)
                catalogue->bullets_.emplace_back(ReadBullet(r, list->items[i], i, templates));
            CheckUnique(r, *list, catalogue->bullets_, [](const BulletProperties& b) { return b.bulletName; },
                        "bullet");
        }
    }
    return catalogue;
}

std::shared_ptr<const GunCatalogue> GunCatalogue::Read(const std::filesystem::path& contentRoot,
                                                       std::vector<ContentError>& errors,
                                                       ContentLibrary* templates) {
    auto parse = [&](const char* relative) -> std::unique_ptr<ContentNode> {
        std::filesystem::path file = contentRoot / relative;
        std::error_code ec;
        // The empty root is ruled out first, since joining it would give a path relative to the
        // working directory. A file that is not there yields null and adds no error here; the
        // error_code overload keeps the test from throwing.
        if (contentRoot.empty() || !std::filesystem::is_regular_file(file, ec)) return nullptr;
        return ContentLibrary::ParseFile(file, relative, errors);
    };
    auto guns = parse(kGunsFile);
    auto bullets = parse(kBulletsFile);
    return FromNodes(guns.get(), kGunsFile, bullets.get(), kBulletsFile, contentRoot, errors, templates);
}

namespace {
struct CachedCatalogue {
    std::shared_ptr<const GunCatalogue> catalogue;
    std::vector<std::string> errors;
};

// Content does not change during a run: each content directory's catalogue is read once.
const CachedCatalogue& CatalogueFor(const std::filesystem::path& contentRoot) {
    // The lock is held through the whole read, so a second thread asking for the same directory
    // waits instead of reading it again. Read must not call back into this function, as the mutex
    // is not recursive. The returned reference stays good after unlocking because map nodes do not
    // move and no slot is erased or refilled.
    static std::mutex mutex;
    static std::map<std::filesystem::path, CachedCatalogue> cache;
    std::lock_guard lock(mutex);
    // Normalising makes spellings such as content/./a and content/a share one slot. It works on
    // the text alone, so a relative and an absolute path to the same directory get separate slots.
    auto& slot = cache[contentRoot.lexically_normal()];
    if (!slot.catalogue) {
        std::vector<ContentError> errors;
        slot.catalogue = GunCatalogue::Read(contentRoot, errors);
        for (const auto& e : errors) slot.errors.push_back(e.ToString());
    }
    return slot;
}
}  // namespace

// Does not pass the errors on; they stay in the cache, and Current reports them if it is asked for
// the same directory.
std::shared_ptr<const GunCatalogue> GunCatalogue::ForContent(const std::filesystem::path& contentRoot) {
    return CatalogueFor(contentRoot).catalogue;
}

// A faulty catalogue keeps its sound entries, but a run must not play on with guns that
// are not all there: its errors reach the engine, which ends the run on them.
std::shared_ptr<const GunCatalogue> GunCatalogue::Current() {
    Engine* engine = Engine::Current();
    // Without an engine the path is empty, so Read opens no file and the result is a catalogue
    // without entries, not null.
    const CachedCatalogue& cached = CatalogueFor(engine ? engine->content().root() : std::filesystem::path());
    // Sent on each call and not just on the first read, because the slot may have been filled
    // through ForContent, which reports nothing.
    if (engine)
        for (const auto& e : cached.errors) engine->ReportContentError(e);
    return cached.catalogue;
}

// The checker passes its library on as `templates`, which is what gets missing templates reported.
// It goes to Read directly, past the cache, and drops the catalogue, since just the errors matter
// to it. The once_flag keeps a repeated call from adding a second checker.
void GunCatalogue::RegisterChecker() {
    static std::once_flag once;
    std::call_once(once, [] {
        ContentLibrary::AddChecker([](ContentLibrary& library, std::vector<ContentError>& errors) {
            Read(library.root(), errors, &library);
        });
    });
}

namespace {
// Registers the checker during static initialisation; the comma expression just gives the constant
// a value.
const bool kCheckerAdded = (GunCatalogue::RegisterChecker(), true);
}  // namespace

// The handle can be empty for an index in range as well, when that entry failed to read, so
// callers must test it. The negative check comes before the cast, which would turn -1 into a huge
// index.
GunPropertiesRef GunCatalogue::Gun(int index) const {
    if (index < 0 || index >= static_cast<int>(guns_.size())) return GunPropertiesRef();
    return guns_[static_cast<std::size_t>(index)];
}

// A linear search for an exact, case-sensitive match, which skips the places of faulty entries.
GunPropertiesRef GunCatalogue::FindGun(std::string_view gunName) const {
    for (const auto& g : guns_)
        if (g && g->gunName == gunName) return g;
    return GunPropertiesRef();
}

// Has the same two empty results as Gun: an index out of range, or an entry that failed to read.
BulletPropertiesRef GunCatalogue::Bullet(int index) const {
    if (index < 0 || index >= static_cast<int>(bullets_.size())) return BulletPropertiesRef();
    return bullets_[static_cast<std::size_t>(index)];
}

// The first match in list order wins, so of two bullets with one name the later can be reached by
// index alone.
BulletPropertiesRef GunCatalogue::FindBullet(std::string_view bulletName) const {
    for (const auto& b : bullets_)
        if (b && b->bulletName == bulletName) return b;
    return BulletPropertiesRef();
}

}  // namespace sniper
