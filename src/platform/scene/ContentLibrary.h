#pragma once
// The game's content directory: scenes (content/scenes, in the build order of
// content/scenes/build.yaml), templates (content/templates, any depth, by file name) and
// whatever services add beside them (controllers, clips, catalogue).
//
// File format of a scene ("content/scenes/Menu Scene.yaml"):
//     scene: Menu Scene
//     objects: [ <object>, ... ]                # the scene's root objects
// and of a template ("content/templates/campaign/Level_1.yaml"):
//     template: Level_1
//     object: <object>                          # one root
// An <object>:
//     name: Guard1            tag: floor        layer: 0          active: true
//     position: [0, 0, 5]     rotation: [0, 90, 0]                scale: [1, 1, 1]
//     components:
//       - DamageManager: { hp: 100 }
//       - Behaviour_AI:
//           waypoints: [Path/WP1, Path/WP2]
//     children: [ <object>, ... ]
// References: "Targets/Guard1" from the file's root object (or, in a scene, from the
// scene root), "/HUD/Panel" from the scene root, "." the object itself,
// "Targets/Guard1#DamageManager" a component, "HUD#UIManager.PauseGame(2)" a method.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ContentNode.h"
#include "platform/scene/Reflection.h"

namespace sniper {

class GameObject;
class Transform;

/// One error in a content file: where it is and what is wrong.
struct ContentError {
    std::string file;     ///< path relative to the content directory
    int line = 0;
    std::string name;     ///< the object, component or field concerned
    std::string message;
    std::string ToString() const;  ///< "templates/a.yaml:12: Guard1.hp: expected an integer"
};

/// A parsed template, kept for the run; instantiated any number of times.
class TemplateAsset {
public:
    const std::string& name() const { return name_; }
    const std::filesystem::path& file() const { return file_; }

private:
    friend class ContentLibrary;
    std::string name_;
    std::filesystem::path file_;      // relative to the content root
    std::shared_ptr<const ContentNode> root_;  // parsed on first use (once per process)
    bool parsed_ = false;
};

class ContentLibrary {
public:
    /// Indexes the directory (reads build.yaml and the template file names; parses
    /// nothing else until needed).
    explicit ContentLibrary(std::filesystem::path root);
    ~ContentLibrary();

    const std::filesystem::path& root() const { return root_; }
    /// Scene names in build order.
    const std::vector<std::string>& buildOrder() const { return buildOrder_; }
    int BuildIndexOf(const std::string& scene) const;  ///< -1 when not in the build
    bool HasScene(const std::string& scene) const;
    TemplateAsset* FindTemplate(const std::string& name);
    std::vector<std::string> TemplateNames() const;

    /// Builds a scene's root objects into the world (Awake/OnEnable after the whole file
    /// is built). On any error nothing is kept and the errors are returned.
    std::vector<ContentError> LoadScene(const std::string& scene);
    /// Builds a template under `parent`; its root is named "<name>(Clone)". Returns the
    /// root, or nullptr with `errors` filled.
    /// `madeIn` names the clones that asked for this one (a reference's `madeIn()`): past
    /// `kMaxTemplateDepth` of them the instantiation fails with an error naming the chain,
    /// so a template that instantiates itself ends instead of growing without end.
    GameObject* InstantiateTemplate(TemplateAsset& templ, Transform* parent,
                                    std::vector<ContentError>* errors = nullptr,
                                    const TemplateLineage& madeIn = nullptr);
    /// How many templates deep clones may instantiate one another.
    static constexpr std::size_t kMaxTemplateDepth = 16;
    /// Builds an object tree from YAML text (tests and tools); "<text>" names the file.
    GameObject* LoadObjectFromText(const std::string& yaml, Transform* parent,
                                   std::vector<ContentError>* errors = nullptr);
    std::vector<ContentError> LoadSceneFromText(const std::string& yaml);
    /// Builds a scene ("scene:") or object tree from YAML text and throws it away before
    /// anything wakes, as the content check does; every error is returned (tools, fuzzing).
    std::vector<ContentError> CheckText(const std::string& yaml);

    /// Loads every scene and template in a scratch world, reporting every error of every
    /// file (nothing is kept). Services that own other content kinds add their checks
    /// with `AddChecker`.
    std::vector<ContentError> CheckAll();
    using Checker = std::function<void(ContentLibrary&, std::vector<ContentError>&)>;
    static void AddChecker(Checker checker);

    /// Reads a template's file now, at a load the player does not see, keeps its tree for
    /// the instantiation and lets the services prepare what its objects will need
    /// (`AddPreparer`: an animator's graph); the same for every template it names, so that
    /// putting it in, and the props its objects put in later, build objects only. Nothing
    /// is built and no error is reported here: the instantiation reports them as ever.
    void Prepare(TemplateAsset& templ);
    using Preparer = std::function<void(ContentLibrary&, const ContentNode& tree)>;
    static void AddPreparer(Preparer preparer);
    /// Components of class `className` put template `templateName` in when they start
    /// (a body's pool of blood): a template holding one has that template prepared too.
    static void AddStartTemplate(std::string className, std::string templateName);

    /// Parses a YAML file into a content tree (a copy of the one the process parsed before,
    /// while the file's bytes are the same); errors (with line) go to `errors`.
    static std::unique_ptr<ContentNode> ParseFile(const std::filesystem::path& file,
                                                  const std::string& displayName,
                                                  std::vector<ContentError>& errors);
    static std::unique_ptr<ContentNode> ParseText(const std::string& text, const std::string& displayName,
                                                  std::vector<ContentError>& errors);

private:
    const ContentNode* TemplateRoot(TemplateAsset& t, std::vector<ContentError>& errors);
    void PrepareWithNamed(TemplateAsset& templ, std::vector<const TemplateAsset*>& seen);
    void CollectNamedTemplates(const ContentNode& node, std::vector<TemplateAsset*>& named);

    std::filesystem::path root_;
    std::vector<std::string> buildOrder_;
    std::map<std::string, std::filesystem::path> sceneFiles_;
    std::map<std::string, std::unique_ptr<TemplateAsset>> templates_;
};

}  // namespace sniper
