/*
 * Implements how a routine suspends. The timed, frame and condition awaiters record in the
 * coroutine's promise what it waits for, and the runner reads that later to decide when to resume
 * it. Awaiting a Routine instead links the outer and nested promises, so the runner can walk from
 * the root to the deepest one.
 */
#include "platform/schedule/Routine.h"

#include <cstdio>
#include <exception>

#include "platform/engine/Engine.h"

namespace sniper {

void Routine::promise_type::unhandled_exception() noexcept {
    std::fputs("fatal: an exception escaped a routine\n", stderr);
    std::terminate();
}

bool Routine::await_suspend(Handle outer) noexcept {
    // The outer routine now owns the nested one; the runner resumes the deepest first.
    // A nested routine that ends without waiting lets the outer one go straight on.
    Handle inner = Release();
    outer.promise().wait = WaitKind::None;
    inner.promise().parent = outer;
    outer.promise().child = inner;
    inner.resume();
    if (!inner.done()) return true;
    outer.promise().child = {};
    inner.destroy();
    return false;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::GameTime;
    p.until = Engine::Get().clock().time + static_cast<double>(seconds);
    // A zero or negative delay still yields once: requested in frame 10, it ends when the frame
    // number exceeds 10.
    if (seconds <= 0.0f) {
        p.wait = WaitKind::Frame;
        p.until = static_cast<double>(Engine::Get().clock().frameCount);
    }
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::RealTime;
    p.until = Engine::Get().clock().realTime + static_cast<double>(seconds);
    if (seconds <= 0.0f) {
        p.wait = WaitKind::Frame;
        p.until = static_cast<double>(Engine::Get().clock().frameCount);
    }
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::Frame;
    p.until = static_cast<double>(Engine::Get().clock().frameCount);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    auto& p = h.promise();
    p.wait = WaitKind::Condition;
    // The runner tests the promise's copy from here on; the awaiter's own was only needed by
    // await_ready.
    p.condition = std::move(condition);
}

}  // namespace sniper
