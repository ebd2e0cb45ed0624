#pragma once
// A game engine with the enemy test content of content/templates/fixtures/enemies, the
// animator graphs the gunmen's art would give them, and the class-wide values these
// behaviours read reset to a fresh run's.

#include <memory>
#include <string>
#include <vector>

#include "actors/StopBoss.h"
#include "core/mode_selection_script.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraphReader.h"
#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/scene/ContentLibrary.h"
#include "support/GameFixture.h"
#include "weapon/Gun.h"

namespace sniper::test {

/// A rifleman's graph: standing to shoot unless told to hold.
inline const char* kRiflemanGraph = R"(
controller: TestRifleman
parameters:
  hold: bool
defaultState: shooting_standing
states:
  - { name: shooting_standing, length: 1, loop: true }
  - { name: Holding, length: 1, loop: true }
transitions:
  - { from: shooting_standing, to: Holding, conditions: [ { param: hold } ] }
  - { from: Holding, to: shooting_standing, conditions: [ { param: hold, is: false } ] }
)";

class EnemiesFixture : public GameFixture {
protected:
    EnemiesFixture() {
        StopBoss::check = StopBoss::check2 = false;
        Gun::Active = true;
        mode_selection_script::game_mode_number = 0;
    }
    ~EnemiesFixture() override {
        StopBoss::check = StopBoss::check2 = false;
        Gun::Active = true;
        mode_selection_script::game_mode_number = 0;
    }

    /// Gives `anim` the graph written in `text`.
    static void UseGraph(Animator* anim, const char* text) {
        ASSERT_TRUE(anim);
        std::vector<ContentError> errors;
        auto graph = AnimatorGraphReader::ReadText(text, "test graph", errors);
        for (const auto& e : errors) ADD_FAILURE() << e.ToString();
        anim->controller = AnimatorController(graph);
    }

    /// Objects in the loaded scenes named `name`, inactive ones included.
    std::size_t CountNamed(const std::string& name) {
        std::size_t n = 0;
        CurrentWorld().ForEachObject([&](GameObject* go) {
            if (go->name() == name) ++n;
        });
        return n;
    }
};

}  // namespace sniper::test
