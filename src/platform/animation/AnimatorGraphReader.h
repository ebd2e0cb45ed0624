#pragma once
// Reads an animator graph from its content file, content/controllers/<name>.yaml:
//
//     controller: Gun                    # the graph's name; must match the file name
//     parameters:                        # name: type, or name: { type: ..., default: ... }
//       Shoot: trigger                   #   types: bool, int, float, trigger
//       walk: bool                       #   defaults: false, 0, 0.0, unset
//       Shop_anim: { type: int, default: 2 }
//     defaultState: Idle                 # where every animator starts
//     states:
//       - name: Idle
//         length: 1.0                    # seconds of one pass at speed 1 (> 0); default 1
//         loop: true                     # default false
//         speed: 1                       # multiplier on the animator's speed (>= 0); default 1
//         events:                        # at normalised time (0 to 1) call a method by name
//           - { time: 0.35, method: EjectShell }
//           - { time: 0.9, method: PlaySound, arg: 2 }   # one int, float, bool or text
//     transitions:
//       - from: Idle                     # a state, or "Any State"
//         to: Shoot
//         conditions:                    # all must hold; each names a declared parameter
//           - { param: Shoot }           # trigger set (consumed when the transition fires),
//                                        #   or bool true
//           - { param: walk, is: false } # bool test
//           - { param: Shop_anim, equals: 2 }  # int/float: equals, notEqual, greater, less
//         exitTime: 1.0                  # optional: only once `from` reaches this normalised
//                                        #   time; alone, the transition fires at that time
//         canTransitionToSelf: false     # Any-State only: may restart the state it is in
//
// Every transition needs conditions, an exit time or both. A mistake (unknown key, state
// or parameter, value of the wrong type, duplicate name) is reported with the file, the
// line and the name concerned, and the graph is not used.

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorGraph.h"
#include "platform/scene/ContentLibrary.h"
#include "platform/scene/ContentNode.h"

namespace sniper {

class AnimatorGraphReader {
public:
    /// Reads a parsed file; `file` names it in errors. `expectedName` (the file's stem)
    /// must equal the `controller` entry unless empty. nullptr when there is any error.
    static std::shared_ptr<const AnimatorGraph> Read(const ContentNode& root, const std::string& file,
                                                     const std::string& expectedName,
                                                     std::vector<ContentError>& errors);
    static std::shared_ptr<const AnimatorGraph> ReadFile(const std::filesystem::path& path,
                                                         const std::string& file,
                                                         std::vector<ContentError>& errors);
    static std::shared_ptr<const AnimatorGraph> ReadText(const std::string& text, const std::string& file,
                                                         std::vector<ContentError>& errors);

private:
    AnimatorGraphReader(std::string file, std::vector<ContentError>& errors)
        : file_(std::move(file)), errors_(errors) {}

    /// The name an error is reported under, kept in pieces and joined only when there is an
    /// error (a graph of hundreds of transitions names each of their fields). The pieces
    /// point into the graph's name, the content tree or literals, which outlive the read.
    class Place {
    public:
        Place(const std::string& name) { Add(name); }  // NOLINT: any name is a place
        Place(std::initializer_list<std::string_view> pieces) {
            for (std::string_view p : pieces) Add(p);
        }
        Place With(std::string_view more) const {
            Place p = *this;
            p.Add(more);
            return p;
        }
        std::string Text() const;

    private:
        void Add(std::string_view piece);
        static constexpr std::size_t kMaxPieces = 10;
        std::string_view pieces_[kMaxPieces];
        std::size_t count_ = 0;
        std::string spill_;  // pieces past the last slot, joined (never met in practice)
    };

    void Error(const ContentNode& at, const Place& name, std::string message);
    void CheckKeys(const ContentNode& map, const Place& name, std::initializer_list<const char*> keys);
    bool ReadFloat(const ContentNode* n, const Place& name, float& out);
    bool ReadBool(const ContentNode* n, const Place& name, bool& out);

    void ReadHeader(const ContentNode& root, const std::string& expectedName);
    void ReadParameters(const ContentNode* list);
    void ReadParameter(const std::string& key, const ContentNode& value);
    void ReadStates(const ContentNode* list);
    void ReadState(const ContentNode& node);
    void ReadEvent(const ContentNode& node, const std::string& owner, AnimatorGraph::State& state);
    void ReadDefaultState(const ContentNode& root);
    void ReadTransitions(const ContentNode* list);
    void ReadTransition(const ContentNode& node, int index);
    int ReadStateRef(const ContentNode& n, const Place& name, bool allowAny);
    bool ReadConditions(const ContentNode* list, const Place& owner, std::vector<AnimatorGraph::Condition>& out);
    bool ReadCondition(const ContentNode& node, const Place& owner, AnimatorGraph::Condition& out);

    std::string file_;
    std::vector<ContentError>& errors_;
    std::size_t errorsAtStart_ = 0;
    AnimatorGraph graph_;
};

}  // namespace sniper
