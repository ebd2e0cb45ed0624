/*
 * Brings the mobile analytics SDK up once and passes events on to it. Awake settles which wrapper
 * is kept, Start runs the delayed StartUp, and Initilize asks for a dependency check whose answer
 * arrives in FinishCheck. Only a good answer there sets initialized_, which opens the two short
 * SendAnalytics forms. All three forms end in SendNow, where an SDK exception is swallowed and the
 * event lost.
 */
#include "analytics/MobileAnalyticsManager.h"

#include <chrono>
#include <exception>

#include "platform/analytics/MobileAnalytics.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/object/KeepFirstInstance.h"
#include "platform/object/World.h"
#include "platform/os/OperatingSystem.h"

SNIPER_COMPONENT(sniper::MobileAnalyticsManager)

namespace sniper {

namespace {

bool DeviceHasNetwork() {
    // With no operating system object the answer is no network, so the SDK is not started.
    const OperatingSystem* os = OperatingSystem::Get();
    return os && os->InternetReachability() != NetworkReachability::NotReachable;
}

/// The parameters with every value turned into its text.
AnalyticsParams AsText(const AnalyticsParams& parameters) {
    AnalyticsParams text;
    for (const auto& [name, value] : parameters) text.Set(name, value.ToText());
    return text;
}

}  // namespace

// The search covers a call made before Awake has published the wrapper. What it finds is returned
// but not published.
MobileAnalyticsManager* MobileAnalyticsManager::Instance() {
    if (instance) return instance.get();
    return FindObjectOfType<MobileAnalyticsManager>();
}

void MobileAnalyticsManager::Awake() {
    // One wrapper serves the run; a second would bring the SDK up twice.
    if (!KeepFirstInstance(instance, this)) duplicate_ = true;
}

void MobileAnalyticsManager::Start() {
    // The flag set in Awake is tested here so that a duplicate's Start cannot begin a second
    // start-up.
    if (duplicate_ || !isAutoInitilized) return;
    StartRoutine(StartUp());
}

void MobileAnalyticsManager::OnDestroy() {
    if (instance.get() == this) instance.reset();
}

Routine MobileAnalyticsManager::StartUp() {
    // Real seconds keep the wait independent of the game's time scale. The network is read once,
    // after the wait, and there is no later retry.
    if (isStartingInitilizeDelay && startingDelay > 0) co_await WaitForSecondsRealtime(static_cast<float>(startingDelay));
    if (DeviceHasNetwork()) Initilize();
    else DebugLog("no network, the SDK stays down");
}

void MobileAnalyticsManager::Initilize() {
    MobileAnalytics* sdk = MobileAnalytics::Get();
    // A second call does nothing while a check is out or after one has succeeded. After a failed
    // check both flags are false, so a new call asks again.
    if (!sdk || checking_ || initialized_) return;
    DebugLog("checking dependencies (plugin " + (plugin_version.empty() ? std::string("-") : plugin_version) + ")");
    // Set before the request: should the answer come during the call itself, FinishCheck clears
    // the flag, and setting it afterwards would leave it stuck at true.
    checking_ = true;
    // The answer can come after this object is gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    Ref<MobileAnalyticsManager> self = this;
    try {
        sdk->CheckAndFixDependenciesAsync([self](DependencyStatus status) {
            if (self) self->FinishCheck(status);
        });
    } catch (const std::exception&) {
        checking_ = false;  // the SDK stays down; the game goes on
    }
}

void MobileAnalyticsManager::FinishCheck(DependencyStatus status) {
    checking_ = false;
    dependencyStatus = status;
    MobileAnalytics* sdk = MobileAnalytics::Get();
    if (status != DependencyStatus::Available || !sdk) {
        initialized_ = false;
        DebugLog(std::string("dependencies not available: ") + ToString(status));
        return;
    }
    try {
        sdk->SetAnalyticsCollectionEnabled(true);
        sdk->SetUserProperty(kSignUpProperty, kSignUpMethod);
        sdk->SetSessionTimeoutDuration(std::chrono::minutes(kSessionTimeoutMinutes));
        // Set last, so that an exception from any of the three settings above leaves the short
        // forms closed.
        initialized_ = true;
        DebugLog("initialised");
    } catch (const std::exception&) {
        initialized_ = false;
    }
}

void MobileAnalyticsManager::SendAnalytics(const std::string& eventName) {
    if (!initialized_) return;
    SendNow(eventName, {});
}

void MobileAnalyticsManager::SendAnalytics(const std::string& eventName, const std::string& parameterName,
                                           const std::string& parameterValue) {
    if (!initialized_) return;
    SendNow(eventName, {{parameterName, parameterValue}});
}

void MobileAnalyticsManager::SendAnalytics(const std::string& eventName, const AnalyticsParams& parameters) {
    // A number such as 3 leaves here as the text "3".
    SendNow(eventName, AsText(parameters));
}

void MobileAnalyticsManager::SendNow(const std::string& eventName, const AnalyticsParams& parameters) {
    MobileAnalytics* sdk = MobileAnalytics::Get();
    if (!sdk) return;
    try {
        sdk->LogEvent(eventName, parameters);
        DebugLog("sent " + eventName);
    } catch (const std::exception&) {
    }
}

void MobileAnalyticsManager::DebugLog(const std::string& line) const {
    if (isDebugLog) Log("MobileAnalytics: " + line);
}

void MobileAnalyticsManager::Reflect(ClassBuilder<MobileAnalyticsManager>& c) {
    using M = MobileAnalyticsManager;
    // SendAnalytics has three overloads; the cast picks the one that takes just an event name, as
    // its bare address would be ambiguous.
    c.Field("plugin_version", &M::plugin_version)
        .Field("isAutoInitilized", &M::isAutoInitilized)
        .Field("isStartingInitilizeDelay", &M::isStartingInitilizeDelay)
        .Field("startingDelay", &M::startingDelay)
        .Field("isDebugLog", &M::isDebugLog)
        .Method("Initilize", &M::Initilize)
        .Method("SendAnalytics", static_cast<void (M::*)(const std::string&)>(&M::SendAnalytics));
}

}  // namespace sniper
