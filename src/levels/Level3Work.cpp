/*
 * Plays the scene as a chain of delayed calls, each step scheduling the next. DoWork stops the dog
 * and splits the chain in two: DogBarkingOff sends the dog running again, while StartWalking,
 * DoWork1, RealBagOn and DoWork2 carry the men through the pick-up. The men's steps check again
 * whether to go on, because the alarm can come while a call is pending. The bag is three objects,
 * shown one after another as it changes place.
 */
#include "levels/Level3Work.h"

#include "actors/Behaviour_AI.h"
#include "levels/LevelKit.h"
#include "platform/audio/AudioSource.h"
#include "weapon/Gun.h"

SNIPER_COMPONENT(sniper::Level3Work)

namespace sniper {

using namespace levelkit;

namespace {
void Bark(GameObject* dog, bool on) {
    // A dog without an AudioSource just stays silent. The source is enabled before Play is called
    // on it.
    if (auto* voice = dog->GetComponent<AudioSource>()) {
        voice->SetEnabled(on);
        if (on) voice->Play();
    }
}
}  // namespace

void Level3Work::Start() {
    instance = this;
    if (Present(Dog)) {
        SetBool(Dog.get(), "Run", true);
        if (Behaviour_AI* ai = Ai(Dog.get())) ai->walk = true;
        SetSpeed(Dog.get(), kDogSpeed);
    }
    // With the default 5 s stop, the men set off at 5.5 s, the pick starts at 13 s, the bag
    // changes hands at 15 s and the target walks on at 16 s.
    Invoke("DoWork", dog_stoping_time);
}

void Level3Work::OnDestroy() {
    // The reference is cleared only if it still points here, so another instance that has since
    // taken its place stays published.
    if (instance.get() == this) instance.reset();
}

bool Level3Work::GoOn() const { return !just_run && Gun::Var1 != 1; }

void Level3Work::DoWork() {
    if (!Present(Dog)) return;
    Bark(Dog.get(), true);
    SetSpeed(Dog.get(), 0.0f);
    SetBool(Dog.get(), "Run", false);
    SetBool(Dog.get(), "Barking", true);
    // The dog's bag is hidden and the one on the ground shown in the same step, so the two are not
    // seen together.
    SetActive(DogsBag, false);
    SetActive(RealBag, true);
    if (GoOn()) Invoke("StartWalking", kWalkDelay);
    // Scheduled outside the GoOn test: the dog stops barking and leaves even when the men's part
    // has been called off.
    Invoke("DogBarkingOff", kBarkTime);
}

void Level3Work::StartWalking() {
    if (!GoOn()) return;
    if (Present(RealTarget))
        if (Behaviour_AI* ai = Ai(RealTarget.get())) ai->walk_fun();
    if (Present(pasive_Target2))
        if (Behaviour_AI* ai = Ai(pasive_Target2.get())) ai->walk_fun();
    Invoke("DoWork1", kPickDelay);
}

void Level3Work::DoWork1() {
    if (!Present(RealTarget) || just_run) return;
    SetSpeed(RealTarget.get(), 0.0f);
    SetBool(RealTarget.get(), "Pick", true);
    SetBool(RealTarget.get(), "Walk", false);
    InnocentToTarget(RealTarget.get(), "floor");
    Invoke("RealBagOn", kBagInHandDelay);
    // Both delays count from the start of the pick, so the bag is in his hand one second before he
    // walks on.
    Invoke("DoWork2", kWalkOnDelay);
}

void Level3Work::RealBagOn() {
    if (!GoOn()) return;
    SetActive(RealBag, false);
    SetActive(RealBag2, true);
}

void Level3Work::DoWork2() {
    if (!GoOn()) return;
    if (Behaviour_AI* ai = Ai(RealTarget.get())) ai->walk_fun();
    SetBool(RealTarget.get(), "Walk", true);
    SetBool(RealTarget.get(), "Pick", false);
}

// Undoes DoWork and restores the running state that Start gave the dog: pose, walk flag and speed.
void Level3Work::DogBarkingOff() {
    if (!Present(Dog)) return;
    SetBool(Dog.get(), "Barking", false);
    SetBool(Dog.get(), "Run", true);
    if (Behaviour_AI* ai = Ai(Dog.get())) ai->walk = true;
    SetSpeed(Dog.get(), kDogSpeed);
    Bark(Dog.get(), false);
}

void Level3Work::Reflect(ClassBuilder<Level3Work>& c) {
    using L = Level3Work;
    c.Field("Dog", &L::Dog)
        .Field("DogsBag", &L::DogsBag)
        .Field("RealBag", &L::RealBag)
        .Field("RealBag2", &L::RealBag2)
        .Field("RealTarget", &L::RealTarget)
        .Field("pasive_Target2", &L::pasive_Target2)
        .Field("dog_stoping_time", &L::dog_stoping_time)
        .Field("just_run", &L::just_run)
        .Method("DoWork", &L::DoWork)
        .Method("StartWalking", &L::StartWalking)
        .Method("DoWork1", &L::DoWork1)
        .Method("RealBagOn", &L::RealBagOn)
        .Method("DoWork2", &L::DoWork2)
        .Method("DogBarkingOff", &L::DogBarkingOff);
}

}  // namespace sniper
