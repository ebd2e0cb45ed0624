/*
 * Plays a zombie game one frame at a time, in a fixed order: let go of a button held long enough,
 * deal with an open panel, tell the progress, then act with the gun in hand. Rifle and mortar work
 * alike: they choose a point, turn the view toward it, wait out a reaction time and press a
 * button. Button and slider actions go through the input's queue, and a pressed button is let go
 * in a later frame. Both weapons share the clocks and the held button, which last from frame to
 * frame until a new Level_zombie_work clears them.
 */
#include "app/auto/ZombieTactics.h"

#include <cmath>
#include <functional>
#include <vector>

#include "actors/DamageManager.h"
#include "app/auto/Buttons.h"
#include "core/StoredKeys.h"
#include "mission/UIManager.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/store/StoredSettings.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "weapon/Gun.h"
#include "weapon/GunHanddle.h"
#include "zombie/DamageManager_zombies.h"
#include "zombie/Level_zombie_work.h"
#include "zombie/ZombieModeManager.h"

SNIPER_COMPONENT(sniper::ZombieTactics)

namespace sniper {

namespace {

constexpr const char* kHeadBone = "mixamorig:Head";
constexpr float kRayLength = 5000.0f;
constexpr float kAimedDegrees = 0.3f;     // the view points at its goal within this
constexpr float kMortarAimSlack = 2.5f;   // the mortar's mark lies this close to the goal, units
constexpr float kPanelReadTime = 1.0f;    // a panel is read this long before a tap, s

void Say(const std::string& line) { Log("auto: " + line); }

using autoplay::ButtonRunning;
using autoplay::Shown;

// The root itself counts as inside, so a hit on the zombie's own object passes as well as one on a
// bone below it.
bool IsWithin(const Transform* t, const Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

// The queue may run the action after this call has returned, so the target is kept as a Ref and
// tested again then; a target gone by that time is skipped.
void Deliver(GameObject* target, std::function<bool(GameObject*)> action) {
    if (!target) return;
    CurrentInput().Queue([ref = Ref<GameObject>(target), action = std::move(action)] {
        if (ref) action(ref.get());
    });
}

// Being active is asked as well as health, so a zombie parked inactive in the pool is not taken
// for a target.
bool Alive(const DamageManager_zombies* z) { return z && z->gameObject()->activeInHierarchy() && z->hp > 0; }

/// Every zombie on the field: the pool, then the giants.
std::vector<DamageManager_zombies*> OnField(Level_zombie_work& game) {
    std::vector<DamageManager_zombies*> all;
    for (const Ref<DamageManager_zombies>& z : game.zombieslist)
        if (Alive(z.get())) all.push_back(z.get());
    for (const Ref<GameObject>& giant : game.giant_zombie)
        if (giant)
            if (auto* z = giant->GetComponent<DamageManager_zombies>(); Alive(z)) all.push_back(z);
    return all;
}

// A model without that bone is aimed at by its own position instead.
Vector3 HeadOf(const DamageManager_zombies& z) {
    if (Transform* head = z.transform()->Find(kHeadBone)) return head->position();
    return z.transform()->position();
}

// Height is left out, so uneven ground does not change who counts as near.
float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

std::vector<Vector3> Civilians() {
    std::vector<Vector3> at;
    for (GameObject* go : GameObject::FindGameObjectsWithTag("Civilian"))
        if (go->GetComponent<DamageManager>()) at.push_back(go->transform()->position());
    return at;
}

Gun* InHand() { return GunHanddle::instance ? GunHanddle::instance->CurrentGun.get() : nullptr; }

}  // namespace

// --- each frame --------------------------------------------------------------------------------

bool ZombieTactics::Play(UIManager& hud) {
    Level_zombie_work* game = Level_zombie_work::instance.get();
    ZombieModeManager* screen = ZombieModeManager::instance.get();
    if (!game || !screen) return false;
    if (game_.get() != game) {
        Reset();
        game_ = Ref<Level_zombie_work>(game);
    }
    // This comes before the panels, which return early: a button still held when a panel opens is
    // let go on time.
    if (held_ && Time::realtimeSinceStartup() >= releaseAt_) Release();
    if (HandlePanels(hud, *screen, *game)) return true;
    if (Shown(hud.briefingPanel.get())) return false;  // the automatic player starts the mission
    if (!Shown(hud.controllerPanel.get())) return true;  // the giant's cut scene
    if (!startSaid_) {
        startSaid_ = true;
        Say("zombie game: hold the fence, " + std::to_string(game->time) + " s on the clock");
    }
    // A head shot's points come when its combo closes, after the kill is counted: the line
    // waits for that, so the score it gives has every kill it counts in it.
    if (game->zombies_total_killed > kills_ && !game->head_shot_bool_combo) {
        kills_ = game->zombies_total_killed;
        Say("kills " + std::to_string(kills_) + ", score " + std::to_string(game->points_total) + ", " +
            std::to_string(game->time) + " s left");
    }
    if (game->giant_is_here_bool != giantSaid_) {
        giantSaid_ = game->giant_is_here_bool;
        if (giantSaid_) Say("a giant comes");
    }
    Gun* gun = InHand();
    // The gun in hand alone decides. Nothing here switches back to the rifle, so the mortar is
    // played until the gun in hand changes by other means.
    if (gun && gun->this_is_mortor) Mortar(*screen, *game);
    else Rifle(hud, *game);
    return true;
}

// True means a panel has taken the frame, so nobody aims or shoots behind it. The final score is
// looked at first and wins if other panels are shown too.
bool ZombieTactics::HandlePanels(UIManager& hud, ZombieModeManager& screen, Level_zombie_work& game) {
    if (Shown(hud.zombieFailPanel.get())) {
        if (!endSaid_) {
            endSaid_ = true;
            endAt_ = Time::time();
            Say("final score " + std::to_string(Prefs().GetInt(keys::total_Score_zombies)) + ", best " +
                std::to_string(Prefs().GetInt(keys::hightest_zombies_score)) + ", coins " +
                std::to_string(Prefs().GetInt(keys::bc_coins)));
        }
        // After a look at the score, another game.
        if (!replayed_ && Time::time() - endAt_ >= kScoreReadTime)
            if (GameObject* again = ButtonRunning(hud.zombieFailPanel.get(), "restart_level")) {
                // Set only once a button has been found; until then the panel is searched again
                // each frame.
                replayed_ = true;
                Say("play again");
                Tap(again);
            }
        return true;
    }
    if (Shown(hud.revivePanel.get())) {
        Release();
        if (gaveUp_) return true;
        if (onTargetSince_ < 0 || target_) {
            // The aiming clock serves here as the panel's clock. Clearing the target with it keeps
            // this block from starting the wait over in every frame.
            onTargetSince_ = Time::time();
            target_.reset();
            Say("result: lost (" + (screen.fail_condition ? screen.fail_condition->text() : std::string()) + ")");
        }
        if (Time::time() - onTargetSince_ < kPanelReadTime) return true;
        if (GameObject* giveUp = ButtonRunning(hud.revivePanel.get(), "MyFun_endzombie")) {
            gaveUp_ = true;
            Say("give up (no video)");
            Tap(giveUp);
        }
        return true;
    }
    if (Shown(game.free_ammo_offer_panel.get())) {
        if (GameObject* close = offerClosed_ ? nullptr : ButtonRunning(game.free_ammo_offer_panel.get(), "zombie_unlimited_ammo_off")) {
            // Keeps the tap from being repeated while the panel is still on show.
            offerClosed_ = true;
            Say("free ammunition offer: no thanks");
            Tap(close);
        }
        return true;
    }
    // Reached only when the offer is not shown, so the next offer gets a tap of its own.
    offerClosed_ = false;
    return false;
}

// --- the rifle -------------------------------------------------------------------------------

void ZombieTactics::Rifle(UIManager& hud, Level_zombie_work& game) {
    ZombieModeManager* screen = ZombieModeManager::instance.get();
    if (WantMortar(game) && screen && screen->mortor_btn_inchild && !held_) {
        // The holder switches only while the rifle is ready; a tap during the bolt is lost,
        // so the tap is tried again a moment later.
        Gun* rifle = InHand();
        const double now = Time::time();
        if (screen->mortor_btn_inchild->IsClickable() && rifle && rifle->gunState == 0 && now >= mortarAskedAt_) {
            // This holds the earliest time for the next tap, not the time of this one: a tap at
            // 12.0 s allows another from 13.0 s.
            mortarAskedAt_ = now + kMortarRetry;
            Say("take the mortar");
            Tap(screen->mortor_btn_inchild->gameObject());
        }
        // The rifle holds its fire for as long as the mortar is wanted, also between taps; another
        // shot would put off the switch.
        return;
    }
    if (ZoomIn(hud)) return;

    DamageManager_zombies* target = Nearest(game);
    // A new target starts both clocks afresh, so time spent on the last zombie counts neither for
    // the reaction nor for the patience with the head.
    if (target != target_.get()) {
        target_ = Ref<DamageManager_zombies>(target);
        targetSince_ = Time::time();
        onTargetSince_ = -1;
    }
    if (!target) return;
    if (!TurnToward(HeadOf(*target))) {
        onTargetSince_ = -1;
        return;
    }
    Camera* cam = Camera::main();
    const bool scoped = Shown(hud.sniperScope.get()) || Shown(hud.assaultScope.get());
    if (!cam || !scoped || held_ || Time::time() < nextShotAt_ || !Shown(hud.fireBtn.get())) return;

    RaycastHit hit;
    const Transform* eye = cam->transform();
    // Pointing at the head does not prove a hit. The first thing on the ray must belong to the
    // target; a wall or another zombie in front starts the reaction time over.
    if (!Physics::Raycast(eye->position(), eye->forward(), hit, kRayLength, LayerMask::kDefaultRaycastLayers, false) ||
        !hit.transform || !IsWithin(hit.transform.get(), target->transform())) {
        onTargetSince_ = -1;
        return;
    }
    const double now = Time::time();
    if (onTargetSince_ < 0) onTargetSince_ = now;
    const bool atHead = hit.transform->gameObject()->name() == kHeadBone;
    if (now - onTargetSince_ < kReaction) return;
    // For a zombie chosen at 10.0 s and in the view's centre from 10.4 s, a head shot may go from
    // 10.7 s, a body shot only from 11.5 s.
    if (!atHead && now - targetSince_ < kHeadPatience) return;
    // The clocks keep running here, so the shot can go as soon as the line is clear.
    if (CivilianOnLine(eye->position(), hit.point)) return;
    ++shots_;
    Say("fire at " + target->gameObject()->name() + (atHead ? " (head)" : " (body)"));
    nextShotAt_ = now + kShotInterval;
    Press(hud.fireBtn.get());
}

// True means this frame went to the zoom and the rifle does nothing more in it. At full zoom, or
// without a visible slider, aiming goes on.
bool ZombieTactics::ZoomIn(UIManager& hud) {
    Slider* slider = hud.zoomSlider.get();
    Gun* gun = InHand();
    if (!slider || !Shown(slider->gameObject()) || slider->value() >= slider->maxValue) return false;
    if (gun && gun->gunState != 0) return false;  // the gun zooms back by itself after the bolt
    const float full = slider->maxValue;
    Deliver(slider->gameObject(), [full](GameObject* go) { return Input::SetValue(go, full); });
    return true;
}

DamageManager_zombies* ZombieTactics::Nearest(Level_zombie_work& game) const {
    DamageManager_zombies* best = nullptr;
    float bestDistance = 0;
    const Vector3 fence = game.zombie_destination_point ? game.zombie_destination_point->transform()->position()
                                                        : Vector3{0, 0, 0};
    for (DamageManager_zombies* z : OnField(game)) {
        const float d = Flat(z->transform()->position(), fence);
        // Only a smaller distance replaces the best, so of two equally near zombies the first in
        // the list is kept.
        if (!best || d < bestDistance) {
            best = z;
            bestDistance = d;
        }
    }
    return best;
}

// Looks at everything on the line and half a unit past its end, so a living civilian close behind
// the zombie also stops the shot.
bool ZombieTactics::CivilianOnLine(const Vector3& from, const Vector3& to) const {
    const Vector3 dir = to - from;
    const float length = glm::length(dir);
    // So short a line has no usable direction, and the division by its length must not be reached.
    if (length < 1e-3f) return false;
    for (const RaycastHit& h : Physics::RaycastAll(from, dir / length, length + 0.5f))
        if (h.collider)
            if (auto* person = h.collider->GetComponentInParent<DamageManager>(); person && person->hp > 0) return true;
    return false;
}

// --- the mortar ------------------------------------------------------------------------------

bool ZombieTactics::WantMortar(Level_zombie_work& game) const {
    if (!game.mortor_use_bool) return false;
    Vector3 point;
    int size = 0;
    if (!GroupPoint(game, point, size)) return false;
    // A lone giant already weighs 3 and meets the group size; with the giant flag set, any group
    // that GroupPoint accepts will do.
    return size >= kGroupSize || game.giant_is_here_bool;
}

// Tries each zombie as the centre of a group and keeps the heaviest whose weighted middle is far
// enough from the civilians. The size returned is a weight, not a head count, and the point is
// left unset when the result is false.
bool ZombieTactics::GroupPoint(Level_zombie_work& game, Vector3& point, int& size) const {
    const std::vector<DamageManager_zombies*> field = OnField(game);
    const std::vector<Vector3> civilians = Civilians();
    size = 0;
    for (DamageManager_zombies* centre : field) {
        Vector3 sum{0, 0, 0};
        int n = 0, weight = 0;
        for (DamageManager_zombies* z : field) {
            // The centre is at distance 0 from itself and so is never skipped, which keeps the
            // weight at 1 or more for the division below.
            if (Flat(z->transform()->position(), centre->transform()->position()) > kGroupRadius) continue;
            const int w = z->thisismonster ? 3 : 1;  // a giant is worth a crowd
            sum += z->transform()->position() * static_cast<float>(w);
            weight += w;
            ++n;
        }
        // Zombies at x 0 and 4 with a giant at x 6 give 0 + 4 + 18 = 22, divided by 5: the middle
        // is at x 4.4, drawn toward the giant, and the size is 5.
        Vector3 at = sum / static_cast<float>(weight);
        at.y = 0;
        bool safe = true;
        for (const Vector3& c : civilians) safe = safe && Flat(c, at) > kCivilianMargin;
        // The whole group is dropped rather than its point moved, so a smaller group elsewhere can
        // be chosen.
        if (!safe) continue;
        const int worth = n + (weight - n);
        if (worth > size) {
            size = worth;
            point = at;
        }
    }
    return size > 0;
}

void ZombieTactics::Mortar(ZombieModeManager& screen, Level_zombie_work& game) {
    Vector3 point;
    int size = 0;
    if (!GroupPoint(game, point, size)) {
        onTargetSince_ = -1;
        return;  // nobody left to shell: the mortar waits
    }
    if (!TurnToward(point)) {
        onTargetSince_ = -1;
        return;
    }
    const double now = Time::time();
    // The reaction time starts once the view is on the point and runs on while the mark is still
    // closing in.
    if (onTargetSince_ < 0) onTargetSince_ = now;
    Gun* gun = InHand();
    GameObject* mark = gun ? gun->aim_of_mortor.get() : nullptr;
    if (!mark || Flat(mark->transform()->position(), point) > kMortarAimSlack) return;
    // The mark may lie up to 2.5 units off the point, so the margin is measured again from the
    // mark: a civilian 11 units from the point can be 9 from the mark, and the shell waits.
    for (const Vector3& c : Civilians())
        if (Flat(c, mark->transform()->position()) <= kCivilianMargin) return;
    if (now - onTargetSince_ < kReaction || held_ || now < nextShotAt_ || !gun || gun->gunState != 0) return;
    GameObject* fire = screen.mortor_shoot_btn.get();
    if (!Shown(fire)) return;
    ++shells_;
    Say("mortar shell at " + std::to_string(size) + (size == 1 ? " zombie" : " zombies"));
    nextShotAt_ = now + kShotInterval;
    Press(fire);
}

// --- the view and the buttons ------------------------------------------------------------------

bool ZombieTactics::TurnToward(const Vector3& point) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    const double now = Time::time();
    // The first call has no earlier time to measure from, so its step is 0 and the view stays
    // where it is for that frame.
    const float dt = lastTurn_ < 0 ? 0.0f : static_cast<float>(now - lastTurn_);
    lastTurn_ = now;
    const Vector3 eye = cam->transform()->position();
    const Vector3 forward = cam->transform()->forward();
    Vector3 want = point - eye;
    const float distance = glm::length(want);
    if (distance < 1e-3f) return true;
    want /= distance;
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(forward, want), -1.0f, 1.0f)));
    if (angle <= kAimedDegrees) return true;
    const float step = kTurnRate * dt;
    Vector3 goal = point;
    if (angle > step) {
        const Quaternion from = math::LookRotation(forward), to = math::LookRotation(want);
        // At 60 frames a second the step is 1.5 degrees. With 6 degrees to go, Slerp gets 0.25 and
        // the goal lies a quarter of the way round, as far from the eye as the point is.
        goal = eye + (math::Slerp(from, to, step / angle) * Vector3{0, 0, 1}) * distance;
    }
    if (!marker_) {
        // The aim handler takes an object, not a position, so the goal is carried by a marker that
        // is made once and moved from then on.
        marker_ = Ref<GameObject>(CreateGameObject("ZombieTacticsAim"));
        marker_->transform()->SetParent(transform());
    }
    marker_->transform()->SetPosition(goal);
    if (CurrentInput().aimHandler) CurrentInput().aimHandler(marker_.get());
    else cam->transform()->LookAt(goal);
    // True as well when this frame's step covers all that was left of the angle.
    return angle <= step;
}

void ZombieTactics::Press(GameObject* button) {
    if (!button) return;
    held_ = Ref<GameObject>(button);
    // Counted in real time, so slowed or stopped game time does not lengthen the hold.
    releaseAt_ = Time::realtimeSinceStartup() + kFireHold;
    Deliver(button, Input::Press);
}

void ZombieTactics::Release() {
    if (!held_) return;
    Deliver(held_.get(), Input::Release);
    held_.reset();
}

void ZombieTactics::Tap(GameObject* button) { Deliver(button, Input::Tap); }

void ZombieTactics::Reset() {
    // Must come first while a button is held: the release needs the old held button.
    Release();
    offerClosed_ = gaveUp_ = endSaid_ = giantSaid_ = startSaid_ = replayed_ = false;
    endAt_ = 0;
    mortarAskedAt_ = 0;
    target_.reset();
    // Here -1 means not on target; 0 would pass for a real start time.
    onTargetSince_ = -1;
    targetSince_ = nextShotAt_ = releaseAt_ = 0;
    lastTurn_ = -1;
    kills_ = shots_ = shells_ = 0;
}

}  // namespace sniper
