/*
 * Turns the parser's stream of events into a tree by keeping a stack of the containers still open.
 * A scalar or null is complete at once; a sequence or map is pushed by its start event and
 * completed when its end event pops it. Both then go through Finish, which records an anchored
 * node, and Attach, which puts the node into the innermost open container, or makes it the root
 * when none is open.
 */
#include "platform/scene/ContentYamlReader.h"

#include <map>
#include <sstream>
#include <vector>

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

namespace sniper {

namespace {

class Builder final : public YAML::EventHandler {
public:
    ContentNode root;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        ContentNode n;
        // The parser counts lines from 0, the tree from 1.
        n.line = mark.line + 1;
        Finish(std::move(n), anchor);
    }
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override {
        // An anchor is recorded only when its node is finished, so an alias inside the very node
        // it names finds nothing and becomes a null node; the tree cannot contain itself.
        auto it = anchors_.find(anchor);
        Attach(it == anchors_.end() ? ContentNode{} : it->second);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& value) override {
        ContentNode n;
        n.kind = ContentNode::Kind::Scalar;
        n.scalar = value;
        n.line = mark.line + 1;
        Finish(std::move(n), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(ContentNode::Kind::Sequence, mark, anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(ContentNode::Kind::Map, mark, anchor);
    }
    void OnMapEnd() override { Close(); }

private:
    struct Open_ {
        ContentNode node;
        YAML::anchor_t anchor = 0;
        bool haveKey = false;  // maps: the next node is the value of `key`
        std::string key;
    };

    void Open(ContentNode::Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor) {
        Open_ o;
        o.node.kind = kind;
        o.node.line = mark.line + 1;
        o.anchor = anchor;
        open_.push_back(std::move(o));
    }
    void Close() {
        // Popped before Finish, so that Attach sees the enclosing container and not the one being
        // closed.
        Open_ o = std::move(open_.back());
        open_.pop_back();
        Finish(std::move(o.node), o.anchor);
    }
    void Finish(ContentNode n, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors_[anchor] = n;
        Attach(std::move(n));
    }
    void Attach(ContentNode n) {
        if (open_.empty()) {
            root = std::move(n);
            return;
        }
        Open_& parent = open_.back();
        if (parent.node.kind == ContentNode::Kind::Sequence) {
            parent.node.items.push_back(std::move(n));
        } else if (!parent.haveKey) {
            // Keys and values of a map arrive as alternate nodes: for `a: 1`, the first call
            // stores "a" and sets haveKey, the second adds the entry ("a", 1) and clears it.
            parent.key = n.IsScalar() ? std::move(n.scalar) : std::string();
            parent.haveKey = true;
        } else {
            parent.node.entries.emplace_back(std::move(parent.key), std::move(n));
            parent.key.clear();
            parent.haveKey = false;
        }
    }

    std::vector<Open_> open_;
    std::map<YAML::anchor_t, ContentNode> anchors_;
};

}  // namespace

ContentNode ContentYamlReader::Read(const std::string& text) {
    std::istringstream in(text);
    YAML::Parser parser(in);
    Builder builder;
    parser.HandleNextDocument(builder);
    return std::move(builder.root);
}

}  // namespace sniper
