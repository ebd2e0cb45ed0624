/*
 * Covers what runs later rather than now: calls by method name, coroutine routines, waits under a
 * time scale, work posted from other threads, and the random draws scripts use. A probe counts its
 * pings, and tests advance a simulated clock with Frames, so every expected count follows from
 * frame length times frame count. The default frame is a sixtieth of a second. Named calls and
 * routines belong to the component that started them and end when its object is switched off.
 */
#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include <thread>

#include "TestComponents.h"

namespace sniper::test {
namespace {

class ScheduleTest : public EngineTest {
protected:
    // The base fixture is built before this initializer runs, so the engine is there to create the
    // object in.
    Probe* probe = CreateGameObject("A")->AddComponent<Probe>();
};

TEST_F(ScheduleTest, DelayedCallRunsTheNamedMethodOnceAfterItsDelay) {
    probe->Invoke("Ping", 0.5f);
    EXPECT_TRUE(probe->IsInvoking("Ping"));
    Frames(29);  // 0.483 s
    EXPECT_EQ(probe->calls, 0);
    // Now 31 frames, about 0.517 s, have passed, just over the delay.
    Frames(2);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_FALSE(probe->IsInvoking());
    Frames(60);
    EXPECT_EQ(probe->calls, 1);
}

TEST_F(ScheduleTest, AMissingMethodNameDoesNothing) {
    TraceRecorder rec(engine.trace());
    probe->Invoke("NoSuchMethod", 0.0f);
    EXPECT_FALSE(probe->IsInvoking());
    // The unknown name is reported by one log event; nothing is queued and nothing is thrown.
    EXPECT_EQ(rec.Count("log"), 1u);
}

TEST_F(ScheduleTest, RepeatingCallsRunUntilCancelled) {
    probe->InvokeRepeating("Ping", 0.1f, 0.25f);
    Frames(60);  // 1 s: at 0.1, 0.35, 0.6, 0.85
    // The fifth call would fall at 1.1 s, past the end of these frames.
    EXPECT_EQ(probe->calls, 4);
    probe->CancelInvoke("Ping");
    Frames(60);
    EXPECT_EQ(probe->calls, 4);
}

TEST_F(ScheduleTest, DeactivationDropsPendingCallsAndEndsRoutines) {
    int steps = 0;
    // A coroutine lambda reads its captures through the closure object, not from a copy in its own
    // frame. The closure therefore has to stay in a named variable that outlives each resumption;
    // starting a temporary lambda would leave dangling captures.
    auto routine = [&]() -> Routine {
        for (;;) {
            ++steps;
            co_await NextFrame();
        }
    };
    probe->Invoke("Ping", 0.1f);
    probe->StartRoutine(routine());
    Frames(1);
    probe->gameObject()->SetActive(false);
    EXPECT_FALSE(probe->IsInvoking());
    // Switching off is final for both: the object comes back on below, yet neither the 0.1 s call
    // nor the loop resumes over the next 30 frames.
    int before = steps;
    probe->gameObject()->SetActive(true);
    Frames(30);
    EXPECT_EQ(probe->calls, 0);
    EXPECT_EQ(steps, before);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

// Schedules its first ping from Awake, as level scripts start their timers.
class EarlyPinger : public Probe {
public:
    void Awake() override {
        Probe::Awake();
        Invoke("Ping", 0.1f);
    }
    // Naming the base brings in what Probe reflects, which is how Invoke finds "Ping" by name on
    // this class.
    static void Reflect(ClassBuilder<EarlyPinger>& c) { c.Base<Probe>(); }
};

TEST_F(ScheduleTest, AnAwakeMayScheduleItsFirstSteps) {
    auto* early = CreateGameObject("B")->AddComponent<EarlyPinger>();
    // Ten frames are about 0.167 s, enough for the 0.1 s call made in Awake.
    Frames(10);
    EXPECT_EQ(early->calls, 1);

    // Woken when its parent is switched on, and dropped when it is switched off again.
    GameObject* parent = CreateGameObject("Parent");
    parent->SetActive(false);
    // The parent is off, so Awake has not run yet and no timer exists until the parent is switched
    // on.
    auto* dropped = CreateGameObject("C", parent->transform())->AddComponent<EarlyPinger>();
    parent->SetActive(true);
    EXPECT_TRUE(dropped->IsInvoking("Ping"));
    parent->SetActive(false);
    EXPECT_FALSE(dropped->IsInvoking("Ping"));
}

struct ScaleCase {
    float scale;
    float realSecondsToScaledWait;  // real time until a 1 s scaled wait ends; <0 never
};

class TimeScaleTest : public ScheduleTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(TimeScaleTest, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    // The value -1 stands for "never finished", which the zero scale case relies on, since a real
    // finish time cannot be negative.
    double scaledDone = -1, realDone = -1;
    auto scaled = [&]() -> Routine {
        co_await WaitForSeconds(1.0f);
        scaledDone = engine.clock().realTime;
    };
    auto real = [&]() -> Routine {
        co_await WaitForSecondsRealtime(1.0f);
        realDone = engine.clock().realTime;
    };
    Time::SetTimeScale(GetParam().scale);
    probe->StartRoutine(scaled());
    probe->StartRoutine(real());
    probe->Invoke("Ping", 1.0f);
    // Long enough for the slowest case: at scale 0.2 a frame adds 0.002 s of game time, so a 1 s
    // wait needs 500 frames, or 5 real seconds.
    Frames(600, 0.01f);  // 6 real seconds
    // A wait can only end on a frame, so the tolerance is one 0.01 s frame and a little rounding.
    EXPECT_NEAR(realDone, 1.0, 0.011);
    if (GetParam().realSecondsToScaledWait < 0) {
        EXPECT_LT(scaledDone, 0);
        EXPECT_EQ(probe->calls, 0);
    } else {
        EXPECT_NEAR(scaledDone, GetParam().realSecondsToScaledWait, 0.011);
        EXPECT_EQ(probe->calls, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, TimeScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 1.0f}, ScaleCase{0.2f, 5.0f}, ScaleCase{0.0f, -1}));

TEST_F(ScheduleTest, TimeScaleZeroStopsFixedStepsAndTheGameClock) {
    Time::SetTimeScale(0);
    double t0 = Time::time();
    Frames(10);
    // Compared exactly, because a stopped clock must add nothing at all, while real time still
    // moves on by about 0.167 s.
    EXPECT_EQ(Time::time(), t0);
    EXPECT_GT(Time::realtimeSinceStartup(), 0.15);
}

TEST_F(ScheduleTest, RoutinesWaitForFramesConditionsAndNestedRoutines) {
    std::vector<std::string> log;
    bool ready = false;
    auto inner = [&]() -> Routine {
        log.push_back("inner-start");
        co_await NextFrame();
        log.push_back("inner-end");
    };
    auto outer = [&]() -> Routine {
        log.push_back("start");
        co_await WaitUntil([&] { return ready; });
        log.push_back("ready");
        co_await inner();
        log.push_back("after-inner");
    };
    probe->StartRoutine(outer());
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));  // runs at once up to its first wait
    Frames(3);
    ready = true;
    // The condition is seen true in this frame, and the outer routine goes straight on into the
    // inner one up to its first wait.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "ready", "inner-start"}));
    // The inner routine's end resumes the outer one within the same frame, so nesting costs no
    // extra frame.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "ready", "inner-start", "inner-end", "after-inner"}));
    EXPECT_EQ(engine.routines().runningCount(), 0u);
}

TEST_F(ScheduleTest, ARoutineMayStartAndStopOthersWhileItRuns) {
    // Starting many routines from inside one grows the runner's list under it; stopping
    // one that already ran this step shrinks it.
    int ticks = 0;
    RoutineId victim = 0;
    auto ticker = [&]() -> Routine {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    };
    // Captures the victim's id by reference and waits a frame first, so by the time it stops the
    // victim, that routine has already ticked twice: once on starting and once in this frame.
    auto spawner = [&]() -> Routine {
        co_await NextFrame();
        for (int i = 0; i < 64; ++i) probe->StartRoutine(ticker());
        probe->StopRoutine(victim);
        co_await NextFrame();
        // This also stops the spawner itself, which is why the running count ends at zero.
        probe->StopAllRoutines();
    };
    victim = probe->StartRoutine(ticker());
    probe->StartRoutine(spawner());
    Frames(1);
    EXPECT_EQ(engine.routines().runningCount(), 65u);  // the spawner and its 64
    Frames(3);
    EXPECT_EQ(engine.routines().runningCount(), 0u);
    // The victim twice; each new ticker once as it started; the spawner (earlier in the
    // list) stops them all next frame before they run again.
    EXPECT_EQ(ticks, 1 + 1 + 64);
}

TEST_F(ScheduleTest, ARoutineCanBeStoppedFromOutsideOrByItself) {
    int a = 0, b = 0;
    auto counting = [&](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame();
        }
    };
    RoutineId first = probe->StartRoutine(counting(a));
    auto selfStopping = [&]() -> Routine {
        for (;;) {
            // Stopping takes hold at the next wait: the body carries on to its co_await and is
            // never resumed, leaving b at 3.
            if (++b == 3) probe->StopAllRoutines();
            co_await NextFrame();
        }
    };
    probe->StopRoutine(first);
    probe->StartRoutine(selfStopping());
    Frames(10);
    // The one count comes from StartRoutine, which runs the body up to its first wait before
    // returning the id.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
}

TEST_F(ScheduleTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    std::thread::id ranOn;
    std::thread worker([&] { engine.dispatcher().Post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first makes sure the work is queued, so the untouched id below shows that it waits
    // for a frame and did not run inside Post.
    worker.join();
    EXPECT_EQ(ranOn, std::thread::id());
    Frames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(RandomTest, TheSameSeedRepeatsTheSameDraws) {
    RandomGenerator a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 10);
        EXPECT_EQ(x, b.Range(0, 10));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10);
        // One differing draw is enough; two unrelated streams agreeing on all 100 draws out of ten
        // values is practically impossible.
        differs |= x != c.Range(0, 10);
        float f = a.Range(2.0f, 3.0f);
        // The other two generators draw too, only to stay in step with the first; skipping this
        // would shift their streams and break the equality above.
        b.Range(2.0f, 3.0f);
        c.Range(2.0f, 3.0f);
        EXPECT_GE(f, 2.0f);
        // A fractional draw may reach its upper bound, whereas a whole number draw stays below it.
        EXPECT_LE(f, 3.0f);
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(a.Range(5, 5), 5);
}

// A draw between two bounds takes the first and never the second, in either order: a
// rifleman's pitch spread is drawn from the negated bounds, which come larger first.
TEST(RandomTest, AWholeNumberDrawKeepsTheFirstBoundAndNeverTheSecond) {
    struct Case {
        int first, second;
    } cases[] = {{-15, 5}, {5, -15}, {-5, -10}, {3, 4}, {4, 3}, {-90, -95}};
    for (const Case& c : cases) {
        RandomGenerator gen(7);
        std::set<int> seen;
        // The widest case has 20 values, so 400 draws meet each of them many times over, and the
        // fixed seed makes the outcome the same on every run.
        for (int i = 0; i < 400; ++i) seen.insert(gen.Range(c.first, c.second));
        const int lo = std::min(c.first, c.second), hi = std::max(c.first, c.second);
        // The excluded second bound is the high end for rising bounds and the low end for falling
        // ones: (-15, 5) gives -15 to 4, while (5, -15) gives -14 to 5.
        const int expectLo = c.first < c.second ? lo : lo + 1;
        const int expectHi = c.first < c.second ? hi - 1 : hi;
        EXPECT_EQ(*seen.begin(), expectLo) << c.first << ", " << c.second;
        EXPECT_EQ(*seen.rbegin(), expectHi) << c.first << ", " << c.second;
        EXPECT_EQ(static_cast<int>(seen.size()), hi - lo) << "every value between is drawn";
    }
}

}  // namespace
}  // namespace sniper::test

SNIPER_COMPONENT(sniper::test::EarlyPinger)
