#include "app/AutoPlayer.h"

#include <functional>

#include "actors/DamageManager.h"
#include "app/GameHooks.h"
#include "app/auto/ArcadeRules.h"
#include "app/auto/Buttons.h"
#include "app/auto/ZombieTactics.h"
#include "app/auto/Lead.h"
#include "app/auto/LossCause.h"
#include "app/auto/VehicleWatch.h"
#include "core/StoredKeys.h"
#include "levels/FailDueToInnocentKill.h"
#include "mission/UIManager.h"
#include "mission/mission_initial_work.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/KeepFirstInstance.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

SNIPER_COMPONENT(sniper::AutoPlayer)

namespace sniper {

namespace {

constexpr const char* kHeadBone = "mixamorig:Head";
constexpr const char* kBonnet = "Bonnet";  // a car bomb goes off only from a bullet there
constexpr const char* kStartHandler = "StartBtnBriefingPanel";
constexpr const char* kRestartHandler = "restart_level";
constexpr float kRayLength = 5000.0f;

void Say(const std::string& line) { Log("auto: " + line); }

using autoplay::ButtonRunning;
using autoplay::Shown;

/// A touch on a HUD element reaches it at the start of the next frame, as a finger would.
void Deliver(GameObject* target, std::function<bool(GameObject*)> action) {
    if (!target) return;
    CurrentInput().Queue([ref = Ref<GameObject>(target), action = std::move(action)] {
        if (ref) action(ref.get());
    });
}

Transform* Descendant(Transform* root, const std::string& name) {
    for (Transform* child : root->children()) {
        if (child->gameObject()->name() == name) return child;
        if (Transform* found = Descendant(child, name)) return found;
    }
    return nullptr;
}

bool IsWithin(const Transform* t, const Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

bool Alive(const DamageManager& health) { return health.hp > 0 && !health.death_bool; }

/// A man of the roster who is still an innocent (he becomes a target only when the story
/// turns him into one, as the courier who picks up the bag): a person waits for that.
bool StillInnocent(const DamageManager& health) {
    const auto* watch = health.GetComponent<FailDueToInnocentKill>();
    return watch && watch->IsEnabled();
}

/// Alive, in the scene and no longer an innocent: a target to shoot now.
bool Shootable(const DamageManager& health) {
    return Alive(health) && health.gameObject()->activeInHierarchy() && !StillInnocent(health);
}

std::string TextOf(const Ref<Text>& text) { return text ? text->text() : std::string(); }

}  // namespace

void AutoPlayer::Switch(bool on) {
    if (!instance) {
        if (!on) return;
        GameObject* carrier = CreateGameObject(kObjectName);
        carrier->AddComponent<AutoPlayer>();
    }
    if (instance) instance->SetEnabled(on);
    if (instance && !on) instance->career_ = false;
    Say(on ? "the automatic player takes the controls" : "the automatic player lets go");
}

void AutoPlayer::Career(bool on) {
    Switch(on);
    if (instance) instance->career_ = on;
    if (on) Say("a career: mission after mission through the menu");
}

void AutoPlayer::Awake() {
    if (!KeepFirstInstance(instance, this)) return;
    gameObject()->AddComponent<ZombieTactics>();
}

void AutoPlayer::OnDisable() { ReleaseFire(); }

void AutoPlayer::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

void AutoPlayer::Update() {
    if (const AdNetwork* ads = AdNetwork::Get(); ads && ads->FullScreenAdOnScreen()) {
        ReleaseFire();
        briefingSince_ = -1;  // the briefing behind the ad has not been read yet
        return;
    }
    const std::string& scene = Scenes().activeSceneName();
    if (scene != scene_) EnterScene(scene);

    UIManager* hud = UIManager::instance.get();
    if (!hud) {  // the splash plays itself; in a career the menu is walked
        if (career_) menuWalk_.Step();
        return;
    }
    if (hud_.get() != hud) {
        ResetMission();  // a new mission scene, or the same one loaded again (Restart)
        hud_ = Ref<UIManager>(hud);
    }
    if (heldFire_ && Time::realtimeSinceStartup() >= releaseAt_) ReleaseFire();
    WatchTargets();
    if (HandleResult(*hud)) return;
    // Zombie mode: the fence is defended by its own tactics.
    if (auto* zombie = GetComponent<ZombieTactics>(); zombie && zombie->Play(*hud)) return;

    if (Shown(hud->briefingPanel.get())) {
        // A person reads the briefing before pressing start, so the start never comes
        // before the opening step that freezes the actors behind the briefing.
        const double now = Time::realtimeSinceStartup();
        if (briefingSince_ < 0) briefingSince_ = now;
        if (now - briefingSince_ < kReadSeconds) return;
        if (GameObject* start = briefingPressed_ ? nullptr : ButtonRunning(hud->briefingPanel.get(), kStartHandler)) {
            briefingPressed_ = true;
            Deliver(start, Input::Tap);
        }
        return;
    }
    // Before the controls show (the tutorial's own start, the opening) and while the
    // decisive bullet flies, there is nothing to touch.
    if (!Shown(hud->controllerPanel.get())) return;
    if (!started_) {
        started_ = true;
        coinsAtStart_ = Prefs().GetInt(keys::bc_coins);
        std::string title = TextOf(hud->missionNumberTxt);
        std::string target = TextOf(hud->targetText);
        Say("mission start: " + (title.empty() ? scene_ : title) + (target.empty() ? "" : " (" + target + ")") +
            ", " + std::to_string(watched_.size()) + (watched_.size() == 1 ? " target" : " targets"));
    }
    Play(*hud);
}

void AutoPlayer::EnterScene(const std::string& scene) {
    scene_ = scene;
    restarts_ = 0;
    ResetMission();
    Say("scene " + scene);
}

void AutoPlayer::ResetMission() {
    ReleaseFire();
    started_ = zoomed_ = wonSaid_ = lostSaid_ = nextPressed_ = false;
    restartPressed_ = briefingPressed_ = blockedSaid_ = false;
    zoomedOutSince_ = scopeSince_ = briefingSince_ = -1;
    nextShotAt_ = releaseAt_ = 0;
    thumb_.Reset();
    vehicles_.Reset();
    shots_ = 0;
    watched_.clear();
}

void AutoPlayer::WatchTargets() {
    mission_initial_work* roster = mission_initial_work::instance.get();
    if (!roster) return;
    if (watched_.empty()) {
        for (const Ref<GameObject>& human : roster->humans) {
            if (!human) continue;
            if (DamageManager* health = human->GetComponent<DamageManager>())
                watched_.push_back({Ref<DamageManager>(health), human->name(), health->hp, Alive(*health)});
        }
        return;
    }
    for (Watched& w : watched_) {
        if (!w.alive) continue;
        if (!w.health) {
            w.alive = false;
            continue;
        }
        const DamageManager& health = *w.health;
        const Vector3 at = health.transform()->position();
        const float dt = Time::deltaTime();
        if (w.seen && dt > 0) w.velocity = w.velocity * 0.7f + (at - w.lastPos) / dt * 0.3f;
        w.lastPos = at;
        w.seen = true;
        if (!Alive(health)) {
            w.alive = false;
            Say("kill " + w.name);
        } else if (health.hp < w.hp) {
            Say("hit " + w.name + ", " + std::to_string(health.hp) + " hp left");
        }
        w.hp = health.hp;
    }
}

bool AutoPlayer::HandleResult(UIManager& hud) {
    if (Shown(hud.completePanel.get())) {
        if (!wonSaid_) {
            wonSaid_ = true;
            restarts_ = 0;
            Say("result: won, fire pressed " + std::to_string(shots_) + (shots_ == 1 ? " time" : " times"));
        }
        GameObject* next = hud.nextButton.get();
        const Button* button = next ? next->GetComponent<Button>() : nullptr;
        if (!nextPressed_ && button && button->IsClickable()) {
            nextPressed_ = true;
            const int coins = Prefs().GetInt(keys::bc_coins);
            Say("coins " + std::to_string(coins) + " (+" + std::to_string(coins - coinsAtStart_) + ")");
            Say("next");
            Deliver(next, Input::Tap);
        }
        return true;
    }
    if (Shown(hud.failPanel.get())) {
        if (!lostSaid_) {
            lostSaid_ = true;
            Say("result: lost (" + TextOf(hud.failReason) + ")");
            Say("lost because " + autoplay::LossCause(hud, shots_, TextOf(hud.failReason)));
        }
        if (GameObject* restart = restartPressed_ ? nullptr : ButtonRunning(hud.failPanelButtons.get(), kRestartHandler)) {
            restartPressed_ = true;
            if (restarts_ < kRestartsPerMission) {
                ++restarts_;
                Say("restart (try " + std::to_string(restarts_ + 1) + ")");
                Deliver(restart, Input::Tap);
            } else {
                Say("giving up after " + std::to_string(restarts_ + 1) + " tries");
                if (career_) MenuWalk::LeaveMission(hud);
            }
        }
        return true;
    }
    return false;
}

void AutoPlayer::Play(UIManager& hud) {
    vehicles_.Watch(Time::deltaTime());
    if (Zoom(hud)) return;  // zoom first; aim from the next frame on
    const Watched* chosen = CurrentTarget();
    Camera* cam = Camera::main();
    if (!cam) return;
    const Vector3 eye = cam->transform()->position();
    if (!chosen) {
        // Nobody to shoot yet: a getaway car still driving is stopped first.
        if (Collider* car = vehicles_.Driving()) {
            if (TurnTo(*cam, vehicles_.AimPoint(*car, eye))) FireAtVehicle(hud, *car);
        }
        return;
    }
    Vector3 wanted = AimPoint(*chosen, eye);
    if (Vector3 through; LineThroughTwo(through)) wanted = through;
    if (TurnTo(*cam, wanted)) Fire(hud, *chosen->health);
}

bool AutoPlayer::TurnTo(Camera& cam, const Vector3& wanted) {
    // The thumb turns the view toward the point at its own pace, through the look controls
    // as the runner's "aim" does.
    const Vector3 eye = cam.transform()->position();
    const Vector3 forward = cam.transform()->forward();
    GameObject* marker = AimMarker(thumb_.Step(eye, forward, wanted, Time::unscaledDeltaTime()));
    if (CurrentInput().aimHandler) {
        CurrentInput().aimHandler(marker);
    } else {
        cam.transform()->LookAt(marker->transform()->position());
    }
    thumb_.Track(math::Angle(forward, wanted - eye) <= autoplay::ThumbAim::kOnPoint, Time::time());
    return thumb_.Reacted(Time::time());
}

Vector3 AutoPlayer::AimPoint(const Watched& w, const Vector3& eye) const {
    Transform* body = w.health->transform();
    if (Transform* bonnet = Descendant(body, kBonnet))
        return autoplay::Lead(bonnet->position(), w.velocity, glm::length(bonnet->position() - eye));
    const float moving = glm::length(Vector3{w.velocity.x, 0.0f, w.velocity.z});
    if (autoplay::HeadOnly(*body->gameObject())) {  // the head, even on the move
        Transform* head = Descendant(body, kHeadBone);
        const Vector3 at = (head ? head : body)->position();
        const Vector3 ahead = autoplay::Lead(at, w.velocity, glm::length(at - eye)) - at;
        const float lead = glm::length(ahead);
        return lead > autoplay::kMaxHeadLead ? at + ahead / lead * autoplay::kMaxHeadLead : at;
    }
    if (moving < autoplay::kStillSpeed) {
        Transform* head = Descendant(body, kHeadBone);
        return (head ? head : body)->position();
    }
    Transform* hips = Descendant(body, "mixamorig:Hips");
    const Vector3 at = (hips ? hips : body)->position();
    return autoplay::Lead(at, w.velocity, glm::length(at - eye));
}

bool AutoPlayer::Zoom(UIManager& hud) {
    Slider* slider = hud.zoomSlider.get();
    if (!slider || !Shown(slider->gameObject())) return false;
    if (slider->value() >= slider->maxValue) {
        zoomedOutSince_ = -1;
        return false;
    }
    // The gun itself zooms out while the bolt is worked or a magazine goes in, and back in
    // after; only zoom again when it stays out.
    const double now = Time::time();
    if (zoomedOutSince_ < 0) zoomedOutSince_ = now;
    if (zoomed_ && now - zoomedOutSince_ < kRezoomAfter) return false;
    if (!zoomed_) Say("zoom in");
    zoomed_ = true;
    zoomedOutSince_ = -1;
    const float full = slider->maxValue;
    Deliver(slider->gameObject(), [full](GameObject* go) { return Input::SetValue(go, full); });
    return true;
}

const AutoPlayer::Watched* AutoPlayer::CurrentTarget() const {
    Camera* cam = Camera::main();
    const Watched* best = nullptr;
    float bestAngle = 1e9f;
    for (const Watched& w : watched_) {
        // A target not in the scene yet (he arrives later) is not there to shoot.
        if (!w.alive || !w.health || !Shootable(*w.health)) continue;
        float off = cam ? math::Angle(cam->transform()->forward(),
                                      w.health->transform()->position() - cam->transform()->position())
                        : 0.0f;
        // Under fire, the one shooting comes first; one hidden behind something comes last.
        if (!autoplay::FiringAtPlayer(*w.health->gameObject())) off += 360.0f;
        if (cam && !InSight(w, cam->transform()->position())) off += 720.0f;
        if (off < bestAngle) {
            bestAngle = off;
            best = &w;
        }
    }
    return best;
}

bool AutoPlayer::InSight(const Watched& w, const Vector3& eye) const {
    const Vector3 at = AimPoint(w, eye);
    const Vector3 to = at - eye;
    const float distance = glm::length(to);
    if (distance < 1e-3f) return true;
    RaycastHit hit;
    if (!Physics::Raycast(eye, to / distance, hit, distance + 1.0f, LayerMask::kDefaultRaycastLayers, false)) return true;
    return hit.transform && IsWithin(hit.transform.get(), w.health->transform());
}

bool AutoPlayer::ReadyToFire(UIManager& hud) {
    return Steady(hud) && Shown(hud.fireBtn.get()) && !heldFire_ && Time::time() >= nextShotAt_;
}

bool AutoPlayer::CentreHit(RaycastHit& hit) const {
    Camera* cam = Camera::main();
    if (!cam) return false;
    const Transform* eye = cam->transform();
    return Physics::Raycast(eye->position(), eye->forward(), hit, kRayLength, LayerMask::kDefaultRaycastLayers,
                            false) &&
           hit.transform;
}

void AutoPlayer::Fire(UIManager& hud, DamageManager& target) {
    if (!ReadyToFire(hud)) return;
    // Only when the centre of the view is on a target, so nobody else is in the way.
    RaycastHit hit;
    const Watched* onTarget = nullptr;
    if (CentreHit(hit)) {
        for (const Watched& w : watched_)
            if (w.alive && w.health && Shootable(*w.health) && IsWithin(hit.transform.get(), w.health->transform()))
                onTarget = &w;
    }
    if (!onTarget) {
        if (!blockedSaid_) Say("no clear shot at " + target.gameObject()->name() + " yet");
        blockedSaid_ = true;
        return;
    }
    const bool atHead = hit.transform->gameObject()->name() == kHeadBone;
    // What the briefing asked of this one: his head only, or only once he runs.
    const GameObject& aimed = *onTarget->health->gameObject();
    const float speed = glm::length(Vector3{onTarget->velocity.x, 0.0f, onTarget->velocity.z});
    const char* waitFor = autoplay::HeadOnly(aimed) && !atHead                          ? "a head shot at "
                          : autoplay::OnlyOnTheRun(aimed) && speed < autoplay::kRunningSpeed ? "a run from "
                                                                                              : nullptr;
    if (waitFor) {
        if (!blockedSaid_) Say(std::string("waiting for ") + waitFor + onTarget->name);
        blockedSaid_ = true;
        return;
    }
    PressFire(hud, "fire at " + onTarget->name + (atHead ? " (head)" : " (body)"));
}

void AutoPlayer::FireAtVehicle(UIManager& hud, const Collider& body) {
    if (!ReadyToFire(hud)) return;
    // Only when the first thing on the line is the car's body, not a person or its tank.
    RaycastHit hit;
    if (!CentreHit(hit) || hit.collider.get() != &body) return;
    const Transform* car = body.transform()->parent() ? body.transform()->parent() : body.transform();
    PressFire(hud, "fire at " + car->gameObject()->name() + " to stop it");
}

void AutoPlayer::PressFire(UIManager& hud, const std::string& line) {
    blockedSaid_ = false;
    ++shots_;
    Say(line);
    thumb_.Reset();  // the next shot waits for its own reaction
    heldFire_ = hud.fireBtn;
    releaseAt_ = Time::realtimeSinceStartup() + kFireHoldSeconds;
    nextShotAt_ = Time::time() + kShotInterval;
    Deliver(hud.fireBtn.get(), Input::Press);
}

bool AutoPlayer::LineThroughTwo(Vector3& point) const {
    std::vector<DamageManager*> living;
    for (const Watched& w : watched_)
        if (w.alive && w.health && Shootable(*w.health)) living.push_back(w.health.get());
    Camera* cam = Camera::main();
    if (living.size() != 2 || !cam) return false;
    for (const DamageManager* one : living)
        if (autoplay::HeadOnly(*one->gameObject())) return false;  // each needs his own head shot
    const Vector3 eye = cam->transform()->position();
    // Each hit collider of either target (heads first) is a place to send the bullet; the
    // line is good when its hits cross both bodies.
    for (bool heads : {true, false}) {
        for (DamageManager* aimed : living) {
            for (Collider* part : aimed->gameObject()->GetComponentsInChildren<Collider>()) {
                GameObject* go = part->gameObject();
                if (!go->CompareTag("floor") || (go->name() == kHeadBone) != heads) continue;
                const Vector3 at = part->worldCenter();
                // The rifle reads the hits in the order the query gives them and counts a
                // body only when it lies beyond the one it holds, so a line counts as one
                // bullet for both only when the hits come nearest first.
                const DamageManager* held = nullptr;
                float heldDistance = 0;
                int bodies = 0;
                for (const RaycastHit& hit : Physics::RaycastAll(eye, at - eye, kRayLength)) {
                    if (!hit.collider || !hit.collider->gameObject()->CompareTag("floor")) continue;
                    const DamageManager* owner = hit.collider->GetComponentInParent<DamageManager>();
                    if (owner != living[0] && owner != living[1]) continue;
                    if (!held || (owner != held && hit.distance > heldDistance)) {
                        held = owner;
                        heldDistance = hit.distance;
                        ++bodies;
                    }
                }
                if (bodies >= 2) {
                    point = at;
                    return true;
                }
            }
        }
    }
    return false;
}

GameObject* AutoPlayer::AimMarker(const Vector3& point) {
    if (!marker_) {
        marker_ = Ref<GameObject>(CreateGameObject("AutoPlayerAim"));
        marker_->transform()->SetParent(transform());
    }
    marker_->transform()->SetPosition(point);
    return marker_.get();
}

bool AutoPlayer::Steady(UIManager& hud) {
    const bool anyScope = hud.sniperScope || hud.assaultScope;
    const bool throughScope = Shown(hud.sniperScope.get()) || Shown(hud.assaultScope.get());
    if (anyScope && !throughScope) {
        scopeSince_ = -1;
        return false;
    }
    const double now = Time::time();
    if (scopeSince_ < 0) scopeSince_ = now;
    return now - scopeSince_ >= kSteadySeconds;
}

void AutoPlayer::ReleaseFire() {
    if (!heldFire_) return;
    Deliver(heldFire_.get(), Input::Release);
    heldFire_.reset();
}

namespace {
[[maybe_unused]] const bool kInstalled = [] {
    app::Hooks().setAutoPlayer = [](Engine&, bool on) { AutoPlayer::Switch(on); };
    app::Hooks().setCareer = [](Engine&, bool on) { AutoPlayer::Career(on); };
    return true;
}();
}  // namespace

}  // namespace sniper
