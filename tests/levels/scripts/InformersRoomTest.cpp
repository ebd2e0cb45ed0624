// The informers' room, as its template binds it: every time one of the gang falls, the room
// turns on the player (each survivor draws and fires, the leader in green gets nervous and,
// three seconds on, flees along his path), once for each man down.
#include <gtest/gtest.h>

#include "levels/ActorDeathCall.h"
#include "levels/Level35Work.h"
#include "levels/scripts/LevelScriptFixture.h"

namespace sniper::test {
namespace {

const char* kRoom = R"Y(
  - name: Script
    components:
      - Level35Work:
          TargetGreen: Mission/Green
          TargetWhite: Mission/White
          TargetOrange: Mission/Orange
          Chair1: Mission/Chair1
          Chair2: Mission/Chair2
          OrangeGun1: Mission/Orange/Gun1
          OrangeGun2: Mission/Orange/Gun2
          WhiteGun1: Mission/White/Gun1
          WhiteGun2: Mission/White/Gun2
          GreenPath: Mission/GreenPath
  - name: Chair1
  - { name: Chair2, active: false }
  - { name: GreenPath, active: false }
)Y";

constexpr const char* kDeathCall = "      - ActorDeathCall: { onDeath: [\"Mission/Script#Level35Work.DoAnimation\"] }\n";

std::string Gunman(const std::string& name) {
    return Actor(name, kDeathCall) + "    children:\n      - name: Gun1\n      - { name: Gun2, active: false }\n";
}

TEST_F(LevelScriptTest, EachManDownTurnsTheRoomOnThePlayerOnce) {
    Mission(Actor("Green", kDeathCall) + Gunman("White") + Gunman("Orange"), 4, kRoom);
    Kill("White");
    Advance(1.6f);
    // Orange draws and fires; Green's chair goes over and he gets nervous.
    EXPECT_TRUE(Anim("Orange")->GetBool("Firing Rifle"));
    EXPECT_FALSE(Part("Orange/Gun1")->activeSelf());
    EXPECT_TRUE(Part("Orange/Gun2")->activeSelf());
    EXPECT_TRUE(Anim("Green")->GetBool("Nervous"));
    EXPECT_TRUE(Part("Chair2")->activeSelf());
    EXPECT_FALSE(Part("GreenPath")->activeSelf());
    Advance(3.1f);
    EXPECT_TRUE(Anim("Green")->GetBool("Run"));
    EXPECT_TRUE(Part("GreenPath")->activeSelf());

    // White stays down: no second reaction for him. Orange down: only Green is left to react.
    Anim("Orange")->SetBool("Firing Rifle", false);
    Advance(2.0f);
    EXPECT_FALSE(Anim("Orange")->GetBool("Firing Rifle"));
    Kill("Orange");
    Advance(1.6f);
    EXPECT_FALSE(Anim("White")->GetBool("Shoot")) << "a dead man does not fire";
}

}  // namespace
}  // namespace sniper::test
