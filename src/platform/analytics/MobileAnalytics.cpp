/*
 * Puts each event or property through a name and size check, then either delivers it at once or
 * queues it until a dependency check answers Available. A check is asked for, falls due on the
 * real clock, has its answer posted at a frame end, and finishes in FinishCheck, which drains the
 * queue before it runs the callbacks.
 */
#include "platform/analytics/MobileAnalytics.h"

#include <cctype>

namespace sniper {
namespace {

std::filesystem::path JournalFile(const std::filesystem::path& dataDir) {
    return dataDir.empty() ? std::filesystem::path() : dataDir / "analytics" / "mobile.jsonl";
}

bool ValidName(const std::string& name, std::size_t maxLength) {
    if (name.empty() || name.size() > maxLength) return false;
    // Without the cast, a char with a negative value, such as a UTF-8 byte, would be undefined
    // behaviour in isalpha.
    if (!std::isalpha(static_cast<unsigned char>(name[0]))) return false;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

bool ValidParams(const AnalyticsParams& params) {
    if (params.size() > MobileAnalytics::kMaxParams) return false;
    for (const auto& [key, value] : params) {
        if (!ValidName(key, MobileAnalytics::kMaxNameLength)) return false;
        const std::string* text = value.AsString();
        if (text && text->size() > MobileAnalytics::kMaxStringLength) return false;
    }
    return true;
}

}  // namespace

MobileAnalytics::MobileAnalytics(MobileAnalyticsOptions options)
    : options_(std::move(options)),
      journal_(JournalFile(options_.dataDir)),
      check_(options_.checkResult) {}

MobileAnalytics::~MobileAnalytics() = default;

MobileAnalytics* MobileAnalytics::Get() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetService<MobileAnalytics>() : nullptr;
}

void MobileAnalytics::CheckAndFixDependenciesAsync(CheckCallback callback) {
    // Stored before the early return, so a call made during a check still gets that check's
    // answer.
    if (callback) waiting_.push_back(std::move(callback));
    if (checkUnderWay_) return;
    checkUnderWay_ = true;
    answerPosted_ = false;
    const double seconds = std::chrono::duration<double>(options_.checkDuration).count();
    // A 10 ms check asked for at clock 5.0 falls due at 5.01.
    checkDueAt_ = Engine::Get().clock().realTime + seconds;
    check_.Ask();
}

void MobileAnalytics::OnFrameEnd() {
    journal_.ReportFailure();
    if (!checkUnderWay_ || answerPosted_ || Engine::Get().clock().realTime < checkDueAt_) return;
    // checkUnderWay_ stays true until the dispatcher runs the answer, so this flag is what stops a
    // later frame end from posting a second one.
    answerPosted_ = true;
    // The posted lambda can outlive the service; it touches `this` only if the weak pointer still
    // locks.
    std::weak_ptr<bool> alive = alive_;
    check_.Answer(Engine::Get().dispatcher(), [this, alive](DependencyStatus status) {
        if (alive.lock()) FinishCheck(status);
    });
}

void MobileAnalytics::FinishCheck(DependencyStatus status) {
    // Cleared before the callbacks run, so one of them can start a new check; otherwise its
    // request would join waiting_ with no check to answer it.
    checkUnderWay_ = false;
    status_ = status;
    if (status == DependencyStatus::Available && !initialized_) {
        initialized_ = true;
        std::vector<Pending> queued = std::move(queue_);
        queue_.clear();
        for (const Pending& pending : queued) Deliver(pending);
    }
    // Moved out first, since a callback that asks for another check appends to waiting_ and would
    // upset a loop over it.
    std::vector<CheckCallback> callbacks = std::move(waiting_);
    waiting_.clear();
    for (const CheckCallback& callback : callbacks) callback(status);
}

void MobileAnalytics::LogEvent(const std::string& name, const AnalyticsParams& params) {
    // Collection is tested when the event is logged, not on delivery: an event already queued
    // still goes out after a switch-off.
    if (!collectionEnabled_ || !ValidName(name, kMaxNameLength) || !ValidParams(params)) {
        ++dropped_;
        return;
    }
    Pending event{false, name, params, {}};
    if (initialized_) Deliver(event);
    else Enqueue(std::move(event));
}

void MobileAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!ValidName(name, kMaxPropertyNameLength) || value.size() > kMaxPropertyValueLength) {
        ++dropped_;
        return;
    }
    Pending property{true, name, {}, value};
    if (initialized_) Deliver(property);
    else Enqueue(std::move(property));
}

void MobileAnalytics::Enqueue(Pending pending) {
    // A full queue keeps its oldest entries and refuses the newest: with the default of 500, the
    // 501st is counted as dropped.
    if (queue_.size() >= options_.maxQueued) {
        ++dropped_;
        return;
    }
    queue_.push_back(std::move(pending));
}

void MobileAnalytics::Deliver(const Pending& pending) {
    TraceValue params = pending.isProperty
        ? TraceValue(TraceValue::Object{{pending.name, pending.value}})
        : pending.params.ToTrace();
    std::string name = pending.isProperty ? "user_property" : pending.name;
    if (Engine* engine = Engine::Current())
        engine->trace().Emit("analytics", {{"service", "mobile"}, {"name", name}, {"params", params}});
    if (pending.isProperty) journal_.WriteUserProperty(pending.name, pending.value);
    else journal_.WriteEvent(pending.name, pending.params);
}

}  // namespace sniper
