#pragma once
// The UI service: advances playing tweens in the frame's animate step and reports UI
// objects shown or hidden to the trace.
//
// "active" reports: at the end of each frame, every UI object (one with a UI component:
// canvas, layout, text, image, button, slider, toggle...) and every direct child of a
// canvas (the panels) is compared with how it stood at the last frame end. An object is
// reported ({"path", "value"}) when both its own flag and its activity in the hierarchy
// changed: the panel that was shown or hidden, not each object under it. A flag flipped
// and flipped back within one frame is no change. Objects seen for the first time (a
// scene or template just built) are recorded silently. The set of tracked objects is
// rebuilt only when UI components have been created since the last frame end.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace sniper {

class Canvas;
class GameObject;
class UITween;

class UIService : public Subsystem {
public:
    ~UIService() override;
    void OnAnimate(float dt) override;
    void OnFrameEnd() override;

    /// Called when a UI component is created: the tracked set is rebuilt at frame end.
    static void NoteElementsChanged();
    /// Takes a tween that started playing (UITween calls it).
    void Play(UITween* tween);
    /// Objects whose activation is watched (tests, benchmarks).
    std::size_t trackedCount() const { return tracked_.size(); }
    std::size_t playingCount() const { return playing_.size(); }

private:
    struct Tracked {
        Ref<GameObject> object;
        bool self = false;
        bool inHierarchy = false;
    };
    void Rescan();
    void TrackCanvasChildren();
    void Track(GameObject* go);
    void ReportChanges();
    void DropDestroyed();

    std::vector<Tracked> tracked_;
    std::unordered_map<const LifeBlock*, std::size_t> index_;  // object → slot in tracked_
    std::vector<Ref<Canvas>> canvases_;
    /// Whether a component class is a canvas or a UI element, worked out once per class
    /// (a rescan meets every component of the world).
    struct UiKind {
        bool canvas = false;
        bool element = false;
        bool known = false;  ///< worked out already
    };
    UiKind KindOf(const Component& c);
    std::vector<UiKind> kinds_;  // by the class's registry id
    std::vector<Ref<UITween>> playing_;
    bool dirty_ = true;
};

/// Adds the UI service to an engine.
void InstallUI(Engine& engine);

}  // namespace sniper
