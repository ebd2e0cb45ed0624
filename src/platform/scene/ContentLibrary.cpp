/*
 * Turns YAML content into game objects. Text or a file becomes a ContentNode tree, a Loader builds
 * objects from the tree and queues their references to one another, and ResolveAll joins those
 * once the objects exist. Building happens inside a World batch, and a scene or template that
 * brings errors is discarded before its batch ends. The constructor indexes scene and template
 * files by name; a template's tree is read on first use or ahead of time by Prepare. CheckAll
 * builds the indexed content the same way, throws it away and gathers the errors.
 */
#include "platform/scene/ContentLibrary.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/yaml.h>

#include "platform/engine/Engine.h"
#include "platform/scene/ContentYamlReader.h"
#include "platform/scene/ParsedContentCache.h"
#include "platform/scene/Reflection.h"

namespace sniper {

namespace fs = std::filesystem;

// Gives for example "scenes/yard.yaml:12: Gate#Door.speed: message"; a line of 0 and an empty name
// are left out.
std::string ContentError::ToString() const {
    std::string s = file;
    if (line > 0) s += ":" + std::to_string(line);
    s += ": ";
    if (!name.empty()) s += name + ": ";
    return s + message;
}

// --- parsing -------------------------------------------------------------------------

namespace {

// Returns null after adding one error when the text does not parse; YAML exceptions do not leave
// this function.
std::unique_ptr<ContentNode> ParseYaml(const std::string& text, const std::string& name,
                                       std::vector<ContentError>& errors) {
    try {
        auto n = std::make_unique<ContentNode>(ContentYamlReader::Read(text));
        // ToString leaves out lines below 1, so a root without a position is given the first line.
        if (n->line <= 0) n->line = 1;
        return n;
    } catch (const YAML::DeepRecursion& e) {
        // DeepRecursion is itself a YAML::Exception, so its handler has to come first. Marks count
        // lines from 0, hence the + 1.
        errors.push_back({name, e.mark.line + 1, "",
                          "nesting too deep: lists and maps inside one another more than a few hundred levels"});
        return nullptr;
    } catch (const YAML::Exception& e) {
        errors.push_back({name, e.mark.line + 1, "", e.msg});
        return nullptr;
    }
}

}  // namespace

std::unique_ptr<ContentNode> ContentLibrary::ParseText(const std::string& text, const std::string& displayName,
                                                       std::vector<ContentError>& errors) {
    return ParseYaml(text, displayName, errors);
}

std::unique_ptr<ContentNode> ContentLibrary::ParseFile(const fs::path& file, const std::string& displayName,
                                                       std::vector<ContentError>& errors) {
    // A copy of the tree parsed once per process.
    auto tree = ParsedContentCache::Get(file, displayName, errors);
    // The caller gets a tree of its own to keep or change, while the cached one stays as it was
    // read.
    return tree ? std::make_unique<ContentNode>(*tree) : nullptr;
}

// --- the loader ----------------------------------------------------------------------

namespace {

// Build reports a key that is not in this list, so a new object key has to be added here as well
// as read there.
const char* const kObjectKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                   "components", "children"};

/// What an error is about: an object, one of its components or one of that component's
/// fields ("Targets/Guard1#DamageManager.hp"). Kept as parts and put into words only when
/// there is an error, so that a clean load spends nothing on it. The names point into the
/// content tree, which outlives the load.
struct Where {
    Where() = default;
    explicit Where(GameObject* object, std::string_view cls = {}, std::string_view fieldName = {})
        : go(object), component(cls), field(fieldName) {}

    GameObject* go = nullptr;
    std::string_view component;
    std::string_view field;

    std::string Text() const {
        if (!go) return {};
        std::string text = go->Path();
        if (!component.empty()) text.append("#").append(component);
        if (!field.empty()) text.append(".").append(field);
        return text;
    }
};

// Builds the objects of one file. While it reads, `where_` tells Error what a message is about and
// `self_` is the object that "." refers to; both are stored with each queued reference because
// they have moved on by the time it is resolved. Build has to run for all the roots before
// ResolveAll. The library and the error list are held by reference and must outlive the loader.
class Loader final : public LoadContext {
public:
    Loader(ContentLibrary& lib, std::string file, std::vector<ContentError>& errors)
        : lib_(lib), file_(std::move(file)), errors_(errors) {}

    // The place comes from `where_`, so that must be set before anything that may report.
    void Error(const ContentNode& at, std::string message) override {
        errors_.push_back({file_, at.line, where_.Text(), std::move(message)});
    }

    // Nothing is looked up yet. The node is kept by address, so the tree must stay alive until
    // ResolveAll, and `assign` is not called when the path leads nowhere.
    void ResolveObject(const ContentNode& at, std::string path, std::function<void(GameObject*)> assign) override {
        pending_.push_back({&at, std::move(path), self_, where_, std::move(assign)});
    }

    // A null result has already been reported. Only names that exist are noted for the cycle
    // check, with the line they stand on.
    TemplateAsset* FindTemplate(const ContentNode& at, std::string_view name) override {
        TemplateAsset* t = lib_.FindTemplate(std::string(name));
        if (!t) Error(at, "no template named \"" + std::string(name) + "\"");
        if (t && references_) references_->push_back({std::string(name), at.line});
        return t;
    }

    TemplateLineage Lineage() const override { return lineage_; }

    TemplateLineage lineage_;  // the clones being built, this one last
    // Every template this file names, with its line (the content check looks for cycles).
    std::vector<std::pair<std::string, int>>* references_ = nullptr;

    /// Builds one object (and its subtree) from its node.
    GameObject* Build(const ContentNode& n, Transform* parent, const std::string& forcedName = "") {
        // Only this error stops the node, since there is nothing to build from. The others let the
        // build go on, so that one load reports as many mistakes as it can.
        if (!n.IsMap()) {
            Error(n, "expected an object (a map with name, components, children...)");
            return nullptr;
        }
        // A forced name wins over the one in the file; this is how a clone of `Guard` comes to be
        // called "Guard(Clone)".
        std::string name = forcedName;
        if (name.empty()) {
            if (const ContentNode* nm = n.Get("name"); nm && nm->IsScalar()) name = nm->scalar;
        }
        if (name.empty()) {
            // `where_` may still name the object read before this one, and this one does not exist
            // yet.
            where_ = Where();
            Error(n, "an object needs a name");
            name = "?";
        }
        GameObject* go = CreateGameObject(name, parent);
        created_.push_back(go);
        // Build calls itself for children, so only the outermost first object becomes the root.
        if (!root_) root_ = go;
        where_ = Where(go);
        self_ = go;
        for (const auto& [key, value] : n.entries) {
            if (std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) == std::end(kObjectKeys))
                Error(value, "unknown key \"" + key + "\" (an object has: name, tag, layer, active, position, "
                             "rotation, scale, components, children)");
        }
        ReadPose(n, go);
        // Components are read before children because building a child moves `self_` and `where_`
        // to that child and does not put them back. The other way round, "." in a component would
        // mean the last child built.
        if (const ContentNode* comps = n.Get("components")) ReadComponents(*comps, go);
        if (const ContentNode* kids = n.Get("children")) {
            if (!kids->IsSequence() && !kids->IsNull()) {
                Error(*kids, "children must be a list of objects");
            } else {
                for (const auto& child : kids->items) Build(child, go->transform());
            }
        }
        // Switch off last so that the children were built under their parent's state.
        if (const ContentNode* a = n.Get("active")) {
            bool active = true;
            // Set again because the children have moved it.
            where_ = Where(go);
            if (!a->IsScalar() || !ParseBool(a->scalar, active))
                Error(*a, "active must be true or false");
            else if (!active)
                go->SetActive(false);
        }
        return go;
    }

    /// Resolves every reference of the file now that all its objects exist.
    void ResolveAll(const std::vector<GameObject*>& fileRoots) {
        // Resolutions may queue more (a component reference resolves the object first).
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            // Moved out of the list first, because `assign` may queue more and so reallocate
            // `pending_` under a reference. The loop goes by index for the same reason, and
            // reaches the added entries too.
            Pending p = std::move(pending_[i]);
            // Errors raised here or inside `assign` then name the field that held the reference,
            // not the last object built.
            where_ = p.where;
            GameObject* target = Lookup(p.path, p.self, fileRoots);
            if (!target) {
                Error(*p.at, "no object at \"" + p.path + "\"");
                continue;
            }
            p.assign(target);
        }
        pending_.clear();
    }

    const std::vector<GameObject*>& created() const { return created_; }

private:
    // A reference waiting for its target, with the object and the error place as they were when it
    // was read.
    struct Pending {
        const ContentNode* at;
        std::string path;
        GameObject* self;
        Where where;
        std::function<void(GameObject*)> assign;
    };

    void ReadVector(const ContentNode& n, const char* key, Vector3& out) {
        const ContentNode* v = n.Get(key);
        // Without the key, `out` keeps the default the caller gave it.
        if (!v) return;
        FieldTraits<Vector3>::Load(out, *v, *this);
    }

    void ReadPose(const ContentNode& n, GameObject* go) {
        if (const ContentNode* t = n.Get("tag")) {
            if (t->IsScalar()) go->SetTag(t->scalar); else Error(*t, "tag must be text");
        }
        if (const ContentNode* l = n.Get("layer")) {
            int layer = 0;
            if (!l->IsScalar() || !ParseInt(l->scalar, layer) || layer < 0 || layer > 31)
                Error(*l, "layer must be an integer from 0 to 31");
            else
                go->SetLayer(layer);
        }
        // Used for keys that are absent: no offset, no turn and a scale of 1.
        Vector3 p{0, 0, 0}, r{0, 0, 0}, s{1, 1, 1};
        ReadVector(n, "position", p);
        ReadVector(n, "rotation", r);
        ReadVector(n, "scale", s);
        Transform* t = go->transform();
        t->SetLocalPosition(p);
        t->SetLocalEulerAngles(r);
        t->SetLocalScale(s);
    }

    void ReadComponents(const ContentNode& list, GameObject* go) {
        // A bare "components:" reads as null and means an empty list.
        if (list.IsNull()) return;
        if (!list.IsSequence()) return Error(list, "components must be a list of \"- ClassName: {fields}\"");
        for (const auto& item : list.items) {
            // Each item names exactly one class, as in "- Door: {speed: 2}". Two classes under one
            // dash make a map with two entries and are refused.
            if (!item.IsMap() || item.entries.size() != 1) {
                Error(item, "a component is written \"- ClassName: {field: value, ...}\"");
                continue;
            }
            const auto& [className, fields] = item.entries.front();
            where_ = Where(go, className);
            const ClassInfo* cls = ClassRegistry::Get().Find(className);
            // Transform is refused because the object already has one, whose pose comes from the
            // object's own keys.
            if (!cls || className == "Transform") {
                Error(item, "unknown component class \"" + className + "\"");
                continue;
            }
            if (!cls->create) {
                Error(item, "\"" + className + "\" cannot be placed on an object (it is abstract)");
                continue;
            }
            // The component is on the object before its fields are read, so a bad field leaves it
            // there with the fields loaded so far until the whole load is discarded.
            Component* c = go->AddComponent(*cls);
            if (fields.IsNull()) continue;
            if (!fields.IsMap()) {
                Error(fields, "the fields of " + className + " must be a map");
                continue;
            }
            for (const auto& [fieldName, value] : fields.entries) {
                where_ = Where(go, className, fieldName);
                // Handled ahead of the class's own fields, so a reflected field called "enabled"
                // would not be reached from content.
                if (fieldName == "enabled") {
                    bool on = true;
                    if (!value.IsScalar() || !ParseBool(value.scalar, on)) Error(value, "enabled must be true or false");
                    else c->SetEnabled(on);
                    continue;
                }
                const FieldInfo* f = cls->FindField(fieldName);
                if (!f) {
                    // The known names go into the message, so that a misspelt field can be
                    // corrected from the error alone.
                    std::string known;
                    for (const auto& k : cls->fields) known += (known.empty() ? "" : ", ") + k.name;
                    Error(value, className + " has no field \"" + fieldName + "\"" +
                                     (known.empty() ? "" : " (its fields: " + known + ")"));
                    continue;
                }
                // The loader passes itself as the context, through which a field reports errors,
                // finds templates or queues a reference to an object.
                f->load(*c, value, *this);
            }
        }
    }

    // Tries the narrowest meaning of a path first: "." is the object itself and a leading slash
    // means the scene root. Other paths are tried inside the file being loaded and then in the
    // whole scene, so a file's own object wins over one of the same name elsewhere.
    GameObject* Lookup(const std::string& path, GameObject* self, const std::vector<GameObject*>& fileRoots) {
        if (path == ".") return self;
        if (path.empty()) return nullptr;
        if (path.front() == '/') return GameObject::Find(path, true);
        // From the file's root object (templates), then from the scene root.
        if (fileRoots.size() == 1 && root_ && fileRoots.front() == root_ && isTemplate_) {
            // A template's paths start below its root and leave out the root's name, which is
            // changed for clones: "Hand/Gun", not "Guard(Clone)/Hand/Gun".
            if (Transform* t = root_->transform()->Find(path)) return t->gameObject();
        }
        auto slash = path.find('/');
        // Without a slash, `slash` is npos and the head is the whole path. "Yard/Gate" splits into
        // the root `Yard` and the rest "Gate".
        std::string head = path.substr(0, slash);
        for (GameObject* r : fileRoots) {
            if (r->name() != head) continue;
            if (slash == std::string::npos) return r;
            // When the rest is not found below this root, the search goes on, as a later root may
            // have the same name.
            if (Transform* t = r->transform()->Find(path.substr(slash + 1))) return t->gameObject();
        }
        // Reaches objects that were in the scene before this file was loaded.
        return GameObject::Find("/" + path, true);
    }

public:
    bool isTemplate_ = false;

private:
    ContentLibrary& lib_;
    std::string file_;
    std::vector<ContentError>& errors_;
    std::vector<Pending> pending_;
    std::vector<GameObject*> created_;
    GameObject* root_ = nullptr;
    GameObject* self_ = nullptr;
    Where where_;
};

/// `file` from `root`. Files found by walking the content directory lie under it by their
/// very path, which needs no look at the disk (resolving links costs a system call per
/// folder of the path, for every template at each start); anything else is resolved.
fs::path RelativePath(const fs::path& root, const fs::path& file) {
    // Works on the text of the paths alone: "/c/templates/guard.yaml" from "/c" gives
    // "templates/guard.yaml". A result that starts with ".." points outside the root and is not
    // used.
    fs::path rel = file.lexically_relative(root);
    if (!rel.empty() && *rel.begin() != "..") return rel;
    std::error_code ec;
    rel = fs::relative(file, root, ec);
    // The path as given is still good enough to show in a message.
    return ec || rel.empty() ? file : rel;
}

std::string Relative(const fs::path& root, const fs::path& file) { return RelativePath(root, file).generic_string(); }

/// Throws away what a failed load built, before anything woke.
void Discard(const std::vector<GameObject*>& roots) {
    World& w = CurrentWorld();
    // Held as Refs, which read null once their object is destroyed, so a root that went along with
    // an earlier one is skipped.
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (r) w.DestroyImmediate(r.get());
}

// Builds a scene's roots into the current world. An empty result means success; with any error,
// none of the scene's objects stay. An empty `expectedName` turns off the name check, for text
// that has no file name to agree with.
std::vector<ContentError> BuildScene(ContentLibrary& lib, const ContentNode& root, const std::string& file,
                                     const std::string& expectedName) {
    std::vector<ContentError> errors;
    if (!root.IsMap()) {
        errors.push_back({file, root.line, "", "a scene file is a map with \"scene\" and \"objects\""});
        return errors;
    }
    Loader loader(lib, file, errors);
    for (const auto& [key, value] : root.entries)
        if (key != "scene" && key != "objects") loader.Error(value, "unknown key \"" + key + "\" in a scene file");
    if (const ContentNode* s = root.Get("scene"); s && !expectedName.empty() && s->scalar != expectedName)
        loader.Error(*s, "the scene is named \"" + s->scalar + "\" but its file says \"" + expectedName + "\"");
    World& w = CurrentWorld();
    // Objects wake after the batch, so by then their references are set, or the objects are gone
    // if the load failed.
    w.BeginBatch();
    std::vector<GameObject*> roots;
    if (const ContentNode* objs = root.Get("objects")) {
        if (!objs->IsSequence() && !objs->IsNull())
            loader.Error(*objs, "objects must be a list");
        else
            for (const auto& o : objs->items)
                if (GameObject* go = loader.Build(o, nullptr)) roots.push_back(go);
    }
    // Waits for the last root, so that an object may refer to one written further down in the
    // file.
    loader.ResolveAll(roots);
    if (!errors.empty()) Discard(roots);
    w.EndBatch();
    return errors;
}

}  // namespace

// --- the library ---------------------------------------------------------------------

ContentLibrary::ContentLibrary(fs::path root) : root_(std::move(root)) {
    // Without a root folder the library has no files to offer but can still load from text.
    if (root_.empty()) return;
    std::error_code ec;
    fs::path scenes = root_ / "scenes";
    if (fs::is_directory(scenes, ec)) {
        // A scene is known by its file name without the extension: "scenes/yard.yaml" is `yard`.
        // The file build.yaml holds the order of the scenes and is not one itself.
        for (const auto& entry : fs::directory_iterator(scenes, ec))
            if (entry.path().extension() == ".yaml" && entry.path().filename() != "build.yaml")
                sceneFiles_[entry.path().stem().string()] = entry.path();
        std::vector<ContentError> errors;
        // Without a readable build.yaml the order stays empty, and BuildIndexOf then answers -1
        // for each scene.
        if (auto build = ParseFile(scenes / "build.yaml", "scenes/build.yaml", errors)) {
            if (const ContentNode* list = build->Get("scenes"))
                for (const auto& item : list->items) buildOrder_.push_back(item.scalar);
        }
    }
    fs::path templates = root_ / "templates";
    if (fs::is_directory(templates, ec)) {
        for (const auto& entry : fs::recursive_directory_iterator(templates, ec)) {
            if (entry.path().extension() != ".yaml") continue;
            std::string name = entry.path().stem().string();
            if (templates_.count(name)) continue;  // reported by CheckAll
            // Only the name and path are noted here; the YAML is not read, so unused templates
            // cost no parsing at start.
            auto t = std::make_unique<TemplateAsset>();
            t->name_ = name;
            t->file_ = RelativePath(root_, entry.path());
            templates_[name] = std::move(t);
        }
    }
}

ContentLibrary::~ContentLibrary() = default;

// The position in build.yaml counted from 0, or -1 for a scene it does not list, even if that
// scene has a file.
int ContentLibrary::BuildIndexOf(const std::string& scene) const {
    auto it = std::find(buildOrder_.begin(), buildOrder_.end(), scene);
    return it == buildOrder_.end() ? -1 : static_cast<int>(it - buildOrder_.begin());
}

bool ContentLibrary::HasScene(const std::string& scene) const { return sceneFiles_.count(scene) > 0; }

// The library keeps ownership of what it returns; null means there is no such template.
TemplateAsset* ContentLibrary::FindTemplate(const std::string& name) {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second.get();
}

std::vector<std::string> ContentLibrary::TemplateNames() const {
    std::vector<std::string> names;
    for (const auto& [name, t] : templates_) names.push_back(name);
    return names;
}

// An empty result means the scene was loaded. Its objects are added to what the current world
// holds; nothing is cleared here.
std::vector<ContentError> ContentLibrary::LoadScene(const std::string& scene) {
    auto it = sceneFiles_.find(scene);
    if (it == sceneFiles_.end()) return {{"scenes", 0, scene, "no scene named \"" + scene + "\""}};
    std::vector<ContentError> errors;
    std::string display = Relative(root_, it->second);
    // `root` keeps the tree alive while BuildScene runs, as the queued references point into it.
    auto root = ParsedContentCache::Get(it->second, display, errors);
    if (!root) return errors;
    return BuildScene(*this, *root, display, scene);
}

std::vector<ContentError> ContentLibrary::LoadSceneFromText(const std::string& yaml) {
    std::vector<ContentError> errors;
    auto root = ParseText(yaml, "<text>", errors);
    if (!root) return errors;
    return BuildScene(*this, *root, "<text>", "");
}

// Gives the node under "object:", which belongs to the template's kept tree, or null after a
// failure.
const ContentNode* ContentLibrary::TemplateRoot(TemplateAsset& t, std::vector<ContentError>& errors) {
    if (!t.parsed_) {
        // Set before the read, so a template is read once even when that fails; later calls then
        // return null without repeating the error.
        t.parsed_ = true;
        t.root_ = ParsedContentCache::Get(root_ / t.file_, t.file_.generic_string(), errors);
    }
    if (!t.root_) return nullptr;
    const ContentNode* obj = t.root_->Get("object");
    if (!obj) {
        errors.push_back({t.file_.generic_string(), t.root_->line, t.name_, "a template file needs \"object:\""});
        return nullptr;
    }
    return obj;
}

namespace {
struct TemplateReferences {
    std::string file;
    std::vector<std::pair<std::string, int>> names;  // templates named, with their lines
};

// Builds one object tree under `parent` and returns its root, or null when this build added
// errors, in which case nothing of it stays. A given `rootName` replaces the name in the file, and
// `references`, when given, collects the templates the file names.
GameObject* BuildTemplate(ContentLibrary& lib, const ContentNode& obj, const std::string& file,
                          const std::string& rootName, Transform* parent, std::vector<ContentError>& errors,
                          TemplateLineage lineage = nullptr, TemplateReferences* references = nullptr) {
    World& w = CurrentWorld();
    w.BeginBatch();
    Loader loader(lib, file, errors);
    loader.isTemplate_ = true;
    loader.lineage_ = std::move(lineage);
    if (references) loader.references_ = &references->names;
    // The list may already hold errors of other files, as in CheckAll, so failure is judged by
    // growth and not by the list being non-empty.
    std::size_t before = errors.size();
    GameObject* root = loader.Build(obj, parent, rootName);
    if (root) loader.ResolveAll({root});
    if (errors.size() != before && root) {
        Discard({root});
        root = nullptr;
    }
    w.EndBatch();
    return root;
}
}  // namespace

namespace {
// Joins names for a message or a key: {"a", "b"} becomes "a -> b".
std::string Chain(const std::vector<std::string>& names) {
    std::string chain;
    for (const auto& n : names) chain += (chain.empty() ? "" : " -> ") + n;
    return chain;
}
}  // namespace

GameObject* ContentLibrary::InstantiateTemplate(TemplateAsset& templ, Transform* parent,
                                                std::vector<ContentError>* errors, const TemplateLineage& madeIn) {
    std::vector<ContentError> local;
    // A caller that passes no list learns of a failure from the null result alone.
    auto& errs = errors ? *errors : local;
    const ContentNode* obj = TemplateRoot(templ, errs);
    if (!obj) return nullptr;
    // `madeIn` lists the templates whose building led to this one, and may be null. The chain is
    // copied before it grows, so that two clones made by the same parent do not appear in each
    // other's lineage.
    auto lineage = std::make_shared<std::vector<std::string>>(madeIn ? *madeIn : std::vector<std::string>());
    lineage->push_back(templ.name_);
    // Checked before anything is built. A chain of exactly kMaxTemplateDepth names, this one
    // included, is still allowed.
    if (lineage->size() > kMaxTemplateDepth) {
        errs.push_back({templ.file_.generic_string(), obj->line, templ.name_,
                        "templates instantiate one another more than " + std::to_string(kMaxTemplateDepth) +
                            " deep (" + Chain(*lineage) + "): a template that instantiates itself never ends"});
        return nullptr;
    }
    return BuildTemplate(*this, *obj, templ.file_.generic_string(), templ.name_ + "(Clone)", parent, errs,
                         std::move(lineage));
}

GameObject* ContentLibrary::LoadObjectFromText(const std::string& yaml, Transform* parent,
                                               std::vector<ContentError>* errors) {
    std::vector<ContentError> local;
    auto& errs = errors ? *errors : local;
    auto root = ParseText(yaml, "<text>", errs);
    if (!root) return nullptr;
    const ContentNode* obj = root->Get("object");
    // Accepts both a whole template file and a bare object: without an "object:" key the root node
    // itself is built. The empty name lets the object's own name stand.
    return BuildTemplate(*this, obj ? *obj : *root, "<text>", "", parent, errs);
}

namespace {
// A template that names itself, directly or through others, would instantiate itself
// without end once a component acts on the reference. Each cycle is reported once, at
// the reference that closes it in the first template of the cycle by name.
class CycleFinder {
public:
    explicit CycleFinder(const std::map<std::string, TemplateReferences>& refs) : refs_(refs) {}

    // Starts from each template in turn, since one start may not reach them all. The errors come
    // out ordered by their chain, so the report is the same on each run.
    void Report(std::vector<ContentError>& errors) {
        for (const auto& [name, r] : refs_) Visit(name);
        for (const auto& [key, error] : found_) errors.push_back(error);
    }

private:
    // Walks depth first. `path_` is the chain from the start to this template, `onPath_` holds the
    // same names for quick lookup, and `done_` those whose references have been followed to the
    // end. For a -> b -> a, the visit of b meets a on the path and reports the cycle.
    void Visit(const std::string& name) {
        if (done_.count(name)) return;
        const auto it = refs_.find(name);
        // No references were collected for this one, so it leads nowhere.
        if (it == refs_.end()) return;
        path_.push_back(name);
        onPath_.insert(name);
        for (const auto& [next, line] : it->second.names) {
            if (onPath_.count(next)) {
                Found(next);
            } else {
                Visit(next);
            }
        }
        // Off the path but marked done: meeting it again by another route is shared use, not a
        // cycle, and needs no second walk.
        onPath_.erase(name);
        path_.pop_back();
        done_.insert(name);
    }

    void Found(const std::string& start) {
        // Drops what merely led to the cycle: with the path x, c, a, b and the start c, the cycle
        // is c, a, b.
        std::vector<std::string> cycle(std::find(path_.begin(), path_.end(), start), path_.end());
        // Turned so that the smallest name comes first, here a, b, c. The same cycle entered at
        // another point then has the same key and is reported once.
        std::rotate(cycle.begin(), std::min_element(cycle.begin(), cycle.end()), cycle.end());
        std::string key = Chain(cycle);
        if (found_.count(key)) return;
        const std::string first = cycle.front();
        // A template that names itself directly is a cycle of one, followed by itself.
        const std::string second = cycle.size() > 1 ? cycle[1] : first;
        const TemplateReferences& from = refs_.at(first);
        int line = 0;
        // If the next template is named more than once, the last of those lines is kept.
        for (const auto& [n, l] : from.names)
            if (n == second) line = l;
        // Added after the key was made, so that the message shows the chain closing: "a -> b -> c
        // -> a".
        cycle.push_back(first);
        found_[key] = ContentError{from.file, line, first,
                                   "template " + first + " instantiates itself: " + Chain(cycle)};
    }

    const std::map<std::string, TemplateReferences>& refs_;
    std::vector<std::string> path_;
    std::set<std::string> onPath_, done_;
    std::map<std::string, ContentError> found_;
};

void ReportTemplateCycles(const std::map<std::string, TemplateReferences>& refs, std::vector<ContentError>& errors) {
    CycleFinder(refs).Report(errors);
}

// A local static is built at the first call, so checkers may be registered during static
// initialization from other source files in any order. The preparers and start templates below are
// kept the same way.
std::vector<ContentLibrary::Checker>& Checkers() {
    static std::vector<ContentLibrary::Checker> checkers;
    return checkers;
}
}  // namespace

void ContentLibrary::AddChecker(Checker checker) { Checkers().push_back(std::move(checker)); }

namespace {
std::vector<ContentLibrary::Preparer>& Preparers() {
    static std::vector<ContentLibrary::Preparer> preparers;
    return preparers;
}
}  // namespace

void ContentLibrary::AddPreparer(Preparer preparer) { Preparers().push_back(std::move(preparer)); }

namespace {
std::vector<std::pair<std::string, std::string>>& StartTemplates() {
    static std::vector<std::pair<std::string, std::string>> classAndTemplate;
    return classAndTemplate;
}
}  // namespace

// From then on a tree that uses `className` as a key counts as naming `templateName` too, when
// templates are read ahead.
void ContentLibrary::AddStartTemplate(std::string className, std::string templateName) {
    StartTemplates().emplace_back(std::move(className), std::move(templateName));
}

void ContentLibrary::Prepare(TemplateAsset& templ) {
    std::vector<const TemplateAsset*> seen;
    PrepareWithNamed(templ, seen);
}

// The template's tree is kept for its instantiation, and so are those of the templates it
// names (the props its people put in: bullets, effects) and those its components' classes
// put in when they start (`AddStartTemplate`), however deep, each once.
// A scalar that merely reads like a template's name is only read ahead, never built.
void ContentLibrary::PrepareWithNamed(TemplateAsset& templ, std::vector<const TemplateAsset*>& seen) {
    // Also what ends the walk when templates name each other in a circle.
    if (std::find(seen.begin(), seen.end(), &templ) != seen.end()) return;
    seen.push_back(&templ);
    std::shared_ptr<const ContentNode> tree = templ.root_;
    if (!templ.parsed_) {
        std::vector<ContentError> ignored;  // reported when the template is put in
        tree = ParsedContentCache::Get(root_ / templ.file_, templ.file_.generic_string(), ignored);
        if (!tree) return;  // left unparsed: putting it in reads it again and reports why
        // Filled in as TemplateRoot would do it, so a later instantiation finds `parsed_` set and
        // does not go back to the cache.
        templ.root_ = tree;
        templ.parsed_ = true;
    }
    // An earlier read by TemplateRoot failed, so there is nothing to prepare.
    if (!tree) return;
    // Runs even when the tree was already there, so a preparer may be given the same template
    // again by a later Prepare.
    for (auto& preparer : Preparers()) preparer(*this, *tree);
    std::vector<TemplateAsset*> named;
    CollectNamedTemplates(*tree, named);
    for (TemplateAsset* other : named) PrepareWithNamed(*other, seen);
}

// Searches the whole tree for scalars that equal a template's name; "bullet: Shell" yields `Shell`
// if there is such a template. Keys are compared with the registered start classes only. A
// template may be listed twice, which PrepareWithNamed sorts out through `seen`.
void ContentLibrary::CollectNamedTemplates(const ContentNode& node, std::vector<TemplateAsset*>& named) {
    if (node.IsScalar()) {
        if (auto it = templates_.find(node.scalar); it != templates_.end()) named.push_back(it->second.get());
        return;
    }
    for (const ContentNode& item : node.items) CollectNamedTemplates(item, named);
    for (const auto& [key, value] : node.entries) {
        for (const auto& [className, templateName] : StartTemplates())
            if (key == className)
                if (auto it = templates_.find(templateName); it != templates_.end()) named.push_back(it->second.get());
        CollectNamedTemplates(value, named);
    }
}

std::vector<ContentError> ContentLibrary::CheckText(const std::string& yaml) {
    std::vector<ContentError> errors;
    auto root = ParseText(yaml, "<text>", errors);
    if (!root) return errors;
    World& w = CurrentWorld();
    // An outer batch around the one the build opens itself: without it, a build that succeeds
    // would wake at its own EndBatch, before it can be discarded.
    w.BeginBatch();
    if (root->Get("scene")) {
        const std::size_t before = w.roots().size();
        auto errs = BuildScene(*this, *root, "<text>", "");
        errors.insert(errors.end(), errs.begin(), errs.end());
        // New roots are added after those already there, so everything from `before` on belongs to
        // the text. After a failed build the range is empty, as BuildScene has discarded its own.
        Discard({w.roots().begin() + static_cast<std::ptrdiff_t>(before), w.roots().end()});
    } else {
        const ContentNode* obj = root->Get("object");
        if (GameObject* go = BuildTemplate(*this, obj ? *obj : *root, "<text>", "", nullptr, errors)) Discard({go});
    }
    w.EndBatch();
    return errors;
}

// Tries out the whole library and returns what is wrong with it. What it builds is removed again,
// so a check leaves no objects of its own in the world.
std::vector<ContentError> ContentLibrary::CheckAll() {
    std::vector<ContentError> errors;
    World& w = CurrentWorld();
    std::error_code ec;
    // Duplicate template names would make references ambiguous.
    std::map<std::string, fs::path> seen;
    fs::path templates = root_ / "templates";
    if (fs::is_directory(templates, ec))
        for (const auto& entry : fs::recursive_directory_iterator(templates, ec)) {
            if (entry.path().extension() != ".yaml") continue;
            std::string name = entry.path().stem().string();
            // The first file with a name stays in the map, so each later one is reported against
            // that first one.
            auto [it, fresh] = seen.emplace(name, entry.path());
            if (!fresh)
                errors.push_back({Relative(root_, entry.path()), 0, name,
                                  "a second template with this name (first: " + Relative(root_, it->second) + ")"});
        }
    for (const auto& scene : buildOrder_)
        if (!sceneFiles_.count(scene)) errors.push_back({"scenes/build.yaml", 0, scene, "the build lists a scene with no file"});

    // Build every file inside one batch and throw it away before anything wakes.
    w.BeginBatch();
    for (const auto& [name, file] : sceneFiles_) {
        std::string display = Relative(root_, file);
        auto root = ParseFile(file, display, errors);
        if (!root) continue;
        std::size_t before = w.roots().size();
        auto errs = BuildScene(*this, *root, display, name);
        errors.insert(errors.end(), errs.begin(), errs.end());
        // Copied out of the world's list, which changes as Discard destroys the roots.
        std::vector<GameObject*> built(w.roots().begin() + static_cast<std::ptrdiff_t>(before), w.roots().end());
        Discard(built);
    }
    std::map<std::string, TemplateReferences> references;
    for (auto& [name, t] : templates_) {
        // A template that was read without success earlier gives null here and is left out of the
        // cycle check.
        const ContentNode* obj = TemplateRoot(*t, errors);
        if (!obj) continue;
        TemplateReferences& refs = references[name];
        refs.file = t->file_.generic_string();
        // Built as InstantiateTemplate would build it on its own, with a lineage of just its name.
        // The references are gathered during the build, so they count even when it fails.
        GameObject* root = BuildTemplate(*this, *obj, refs.file, name + "(Clone)", nullptr, errors,
                                         std::make_shared<std::vector<std::string>>(1, name), &refs);
        if (root) Discard({root});
    }
    w.EndBatch();
    // Needs just the names and lines collected above, not the objects, which are gone by now.
    ReportTemplateCycles(references, errors);
    // Registered checkers run last, outside the batch, and add to the same list.
    for (auto& checker : Checkers()) checker(*this, errors);
    return errors;
}

}  // namespace sniper
