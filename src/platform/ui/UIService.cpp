/*
 * Steps playing tweens and traces UI objects that are shown or hidden, and installs this service
 * together with the sprite store. Creating a UI element only sets a flag; at frame end a set flag
 * triggers a world scan, then canvas children are added and the tracked objects are compared with
 * their last recorded state. Tracked objects live in a vector, with a map from life block to slot
 * that must be kept in step with it.
 */
#include "platform/ui/UIService.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/SpriteStore.h"
#include "platform/ui/UIElement.h"
#include "platform/ui/UITween.h"

namespace sniper {

void InstallUI(Engine& engine) {
    engine.AddService(std::make_unique<UIService>());
    engine.AddService(std::make_unique<SpriteStore>());
}

namespace {
// The service of the engine that made the last UI element: a scene load makes thousands of
// elements, one after the other, in the same engine.
Engine* lastEngine = nullptr;
UIService* lastService = nullptr;
}  // namespace

UIService::~UIService() {
    // Clearing the cache prevents a later engine at the same address from matching `lastEngine`
    // and reaching a destroyed service.
    if (lastService == this) lastEngine = nullptr, lastService = nullptr;
}

void UIService::NoteElementsChanged() {
    Engine* e = Engine::Current();
    if (!e) return;
    if (e != lastEngine) {
        UIService* ui = e->GetService<UIService>();
        // The cache is filled only once a service is found, so an engine without one is asked
        // again next time.
        if (!ui) return;
        lastEngine = e;
        lastService = ui;
    }
    lastService->dirty_ = true;
}

// --- tweens ---------------------------------------------------------------------------

void UIService::Play(UITween* tween) {
    // The flag keeps a tween from being listed twice, which would step it twice in a frame.
    if (tween->queued_) return;
    tween->queued_ = true;
    playing_.emplace_back(tween);
}

void UIService::OnAnimate(float dt) {
    const float realDt = Engine::Get().clock().unscaledDeltaTime;
    // Tweens started by a completion binding wait for the next frame.
    const std::size_t count = playing_.size();
    // Indexing up to a fixed count tolerates bindings that append to the list and make the vector
    // reallocate.
    for (std::size_t i = 0; i < count; ++i) {
        Ref<UITween> tween = playing_[i];  // copy: a binding may add to the list
        if (tween) tween->Step(dt, realDt);
    }
    // Removal waits until the stepping is done. A tween restarted by its own binding is still
    // playing and keeps its place; clearing `queued_` on the others lets Play() accept them again.
    std::erase_if(playing_, [](const Ref<UITween>& t) {
        if (t && t->isPlaying()) return false;
        if (t) t->queued_ = false;
        return true;
    });
}

// --- "active" reports -------------------------------------------------------------------

void UIService::OnFrameEnd() {
    if (dirty_) Rescan();
    // Runs on each frame, since a plain object placed under a canvas creates no UI element and so
    // does not set `dirty_`.
    TrackCanvasChildren();
    ReportChanges();
}

void UIService::Track(GameObject* go) {
    const LifeBlock* key = go->Life().get();
    if (index_.contains(key)) return;
    // The size before the push is the slot the new entry will take. Recording the current state
    // makes the first comparison find no change.
    index_.emplace(key, tracked_.size());
    tracked_.push_back({Ref<GameObject>(go), go->activeSelf(), go->activeInHierarchy()});
}

void UIService::Rescan() {
    dirty_ = false;
    canvases_.clear();
    // Known objects keep their place and last state so a change made this frame is still
    // reported; only the destroyed ones leave.
    if (std::any_of(tracked_.begin(), tracked_.end(), [](const Tracked& t) { return !t.object; })) DropDestroyed();
    Engine::Get().world().ForEachObject([this](GameObject* go) {
        bool isUI = false;
        const Transform* transform = go->transform();
        for (const auto& c : go->components()) {
            if (c.get() == transform) continue;  // every object has one, and it is never UI
            const UiKind kind = KindOf(*c);
            if (kind.canvas) canvases_.emplace_back(dynamic_cast<Canvas*>(c.get()));
            isUI = isUI || kind.element;
        }
        if (isUI) Track(go);
    });
}

UIService::UiKind UIService::KindOf(const Component& c) {
    auto ask = [&c] {
        return UiKind{dynamic_cast<const Canvas*>(&c) != nullptr, dynamic_cast<const UIElement*>(&c) != nullptr};
    };
    const ClassInfo* cls = c.Class();
    // Without a registry id there is no slot to cache in, so these components are cast each time.
    if (!cls || cls->id == ClassInfo::kNoId) return ask();
    // Grows the table to fit the id: id 7 needs 8 entries. The reference below is taken after the
    // resize, which could otherwise leave it dangling.
    if (cls->id >= kinds_.size()) kinds_.resize(cls->id + 1);
    UiKind& kind = kinds_[cls->id];
    if (!kind.known) {
        kind = ask();
        kind.known = true;
    }
    return kind;
}

void UIService::TrackCanvasChildren() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    for (const Ref<Canvas>& canvas : canvases_)
        for (Transform* child : canvas->transform()->children())
            if (!child->gameObject()->name().empty()) Track(child->gameObject());
}

void UIService::ReportChanges() {
    Trace& trace = Engine::Get().trace();
    bool anyGone = false;
    for (Tracked& t : tracked_) {
        GameObject* go = t.object.get();
        if (!go) {
            anyGone = true;
            continue;
        }
        const bool self = go->activeSelf(), inHierarchy = go->activeInHierarchy();
        // Both flags must differ. Switching off a button inside an already hidden panel changes
        // its own flag but not its hierarchy state, so nothing is reported.
        if (self != t.self && inHierarchy != t.inHierarchy && trace.HasSinks())
            trace.Emit("active", {{"path", go->Path()}, {"value", inHierarchy}});
        // The state is stored even when nothing is listening, so a sink added later does not
        // receive old changes.
        t.self = self;
        t.inHierarchy = inHierarchy;
    }
    // Dropping entries inside the loop would invalidate its iteration.
    if (anyGone) DropDestroyed();
}

void UIService::DropDestroyed() {
    std::erase_if(tracked_, [](const Tracked& t) { return !t.object; });
    // Erasing shifts later entries down, so the slots are renumbered: when slot 1 of three goes,
    // slot 2 becomes 1.
    index_.clear();
    for (std::size_t i = 0; i < tracked_.size(); ++i) index_.emplace(tracked_[i].object->Life().get(), i);
}

}  // namespace sniper
