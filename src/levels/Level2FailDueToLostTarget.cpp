/*
 * Sets two timers at the start, one for the warning and one for the deadline; with the default 30
 * s they fire at 10 s and 30 s. The deadline step decides about the loss first and then, on its
 * own conditions, about staging the escape. The stored level number selects both the missions
 * without a warning and the one with the escape.
 */
#include "levels/Level2FailDueToLostTarget.h"

#include <algorithm>
#include <exception>

#include "core/StoredKeys.h"
#include "levels/LevelKit.h"
#include "mission/UIManager.h"
#include "platform/engine/Engine.h"
#include "platform/object/Transform.h"
#include "platform/store/StoredSettings.h"
#include "weapon/Gun.h"

SNIPER_COMPONENT(sniper::Level2FailDueToLostTarget)

namespace sniper {

using namespace levelkit;

void Level2FailDueToLostTarget::Start() {
    Invoke("MyFun", FailureTime);
    Invoke("MyFun2", FailureTime / 3.0f);
    // Without a HUD at this point, warningImg keeps the value it already had.
    if (UIManager::instance) warningImg = UIManager::instance->warningImg;
}

void Level2FailDueToLostTarget::MyFun2() {
    const int selected = Prefs().GetInt(keys::level_num);
    if (std::find(std::begin(kNoWarning), std::end(kNoWarning), selected) != std::end(kNoWarning)) return;
    SetActive(warningImg, true);
}

void Level2FailDueToLostTarget::MyFun() {
    const UIManager* hud = UIManager::instance.get();
    const bool failShowing = hud && hud->failPanel && hud->failPanel->activeInHierarchy();
    // A fail panel already on screen means the mission is lost, so Fail is not called again.
    if (Present(Target) && !failShowing && Gun::Active && Gun::dummyVar == 0) Fail();
    // Reached whether or not Fail was just called: the escape depends only on the mission number
    // and Gun::Var1.
    if (Prefs().GetInt(keys::level_num) != kEscapeMission || Gun::Var1 != 0) return;
    // The escape is staging only: a scene without its actors loses nothing by skipping it.
    try {
        StageEscape();
    } catch (const std::exception&) {
    }
}

void Level2FailDueToLostTarget::StageEscape() {
    if (GameObject* oldMan = GameObject::Find(kOldMan)) SetBool(oldMan, "Die", true);
    if (GameObject* runner = GameObject::Find(kRunner)) {
        SetBool(runner, "Pistol Ready", false);
        SetBool(runner, "Run", true);
        GameObject* paths = GameObject::Find(kRunPaths, true);
        // Only the first child path is switched on; the count check keeps GetChild(0) from being
        // asked of an empty parent.
        if (paths && paths->transform()->childCount() > 0) paths->transform()->GetChild(0)->gameObject()->SetActive(true);
    }
}

void Level2FailDueToLostTarget::Reflect(ClassBuilder<Level2FailDueToLostTarget>& c) {
    using L = Level2FailDueToLostTarget;
    c.Field("Target", &L::Target)
        .Field("FailureTime", &L::FailureTime)
        .Field("warningImg", &L::warningImg)
        .Method("MyFun", &L::MyFun)
        .Method("MyFun2", &L::MyFun2);
}

}  // namespace sniper
