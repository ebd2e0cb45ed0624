#include "actors/blood_clot_script.h"

#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

SNIPER_COMPONENT(sniper::blood_clot_script)

namespace sniper {

namespace {
constexpr std::string_view kHips = "mixamorig:Hips";

/// The first descendant of `root` named `name`, breadth first (the hips are usually a
/// direct child of the body, but rigs may nest them under an armature).
Transform* FindBone(Transform* root, std::string_view name) {
    if (!root) return nullptr;
    std::vector<Transform*> level{root};
    while (!level.empty()) {
        std::vector<Transform*> next;
        for (Transform* t : level)
            for (Transform* child : t->children()) {
                if (child->gameObject()->name() == name) return child;
                next.push_back(child);
            }
        level = std::move(next);
    }
    return nullptr;
}
}  // namespace

void blood_clot_script::Start() {
    if (Transform* hips = FindBone(transform()->parent(), kHips)) body_part_to_follow = hips->gameObject();
}

void blood_clot_script::Update() {
    if (work_done) return;
    work_done = true;
    Invoke("make_blood", 1.0f);
}

void blood_clot_script::make_blood() {
    if (body_part_to_follow) {
        const Vector3 hips = body_part_to_follow->transform()->position();
        const Vector3 own = transform()->position();
        transform()->SetPosition({hips.x, own.y, hips.z});
    }
    if (auto* anim = GetComponent<Animator>()) anim->SetEnabled(true);
    CancelInvoke("make_blood");
}

}  // namespace sniper
