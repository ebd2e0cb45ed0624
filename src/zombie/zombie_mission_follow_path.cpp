/*
 * Plays the zombie intro as one coroutine that drives the zombie's agent and animator and hands
 * the camera from its follow script to its animator. Steps follow fixed waits, not arrival at a
 * point, so distances and speeds have to fit the times. Missing pieces are skipped while the
 * timing stays the same.
 */
#include "zombie/zombie_mission_follow_path.h"

#include "mission/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "zombie/briefing_cam_zombie.h"

SNIPER_COMPONENT(sniper::zombie_mission_follow_path)

namespace sniper {

void zombie_mission_follow_path::Start() {
    if (zombie) {
        zombie_agent = zombie->GetComponent<NavMeshAgent>();
        zombie_anim = zombie->GetComponent<Animator>();
    }
    if (camera_) camera_anim = camera_->GetComponent<Animator>();
    // Kept off so that the follow script alone moves the camera until the scripted move.
    if (camera_anim) camera_anim->SetEnabled(false);
    StartRoutine(Intro());
}

void zombie_mission_follow_path::WalkTo(std::size_t point) {
    // A missing agent or point, or an index past the end, leaves the current destination as it is.
    if (zombie_agent && point < zombie_move_points.size() && zombie_move_points[point])
        zombie_agent->SetDestination(zombie_move_points[point]->transform()->position());
}

void zombie_mission_follow_path::SetSpeed(float speed) {
    if (zombie_agent) zombie_agent->speed = speed;
}

Routine zombie_mission_follow_path::Intro() {
    co_await WaitForSeconds(1.5f);
    if (zombie_anim) zombie_anim->SetBool("walk", true);
    WalkTo(0);
    co_await WaitForSeconds(2.0f);

    if (zombie_anim) {
        zombie_anim->SetBool("walk", false);
        zombie_anim->SetBool("roar", true);
    }
    if (zombie)
        if (auto* voice = zombie->GetComponent<AudioSource>()) voice->Play();
    co_await WaitForSeconds(2.0f);

    // The follow script stops at 5.5 s and the camera's animator starts at 8.5 s, so the two never
    // drive the camera together and it stands still in between.
    if (camera_)
        if (auto* follow = camera_->GetComponent<briefing_cam_zombie>()) follow->SetEnabled(false);
    if (zombie_anim) {
        zombie_anim->SetBool("roar", false);
        zombie_anim->SetBool("walk", true);
    }
    WalkTo(1);
    co_await WaitForSeconds(3.0f);

    SetSpeed(kRushSpeed);
    if (camera_anim) camera_anim->SetEnabled(true);
    co_await WaitForSeconds(1.5f);

    SetSpeed(kWalkSpeed);
    // Reached 10 s in (1.5 + 2 + 2 + 3 + 1.5). The mission starts while the zombie still has 9 s
    // of walking left, after which it is frozen.
    if (UIManager* hud = UIManager::instance.get()) hud->mission_init_work();
    co_await WaitForSeconds(9.0f);

    SetSpeed(0.0f);
    if (zombie_anim) zombie_anim->SetEnabled(false);
}

void zombie_mission_follow_path::Reflect(ClassBuilder<zombie_mission_follow_path>& c) {
    using Z = zombie_mission_follow_path;
    c.Field("zombie", &Z::zombie)
        .Field("camera_", &Z::camera_)
        .Field("zombie_move_points", &Z::zombie_move_points)
        .Field("zombie_agent", &Z::zombie_agent)
        .Field("zombie_anim", &Z::zombie_anim)
        .Field("camera_anim", &Z::camera_anim);
}

}  // namespace sniper
