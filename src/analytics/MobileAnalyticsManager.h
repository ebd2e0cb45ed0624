#pragma once
// The game's side of the mobile analytics SDK: it brings the SDK up a couple of seconds
// after launch (when the device has a network) and sends the game's events through it.
// It lives on the splash's object that survives scene loads, so one wrapper serves the
// whole run.
//
// Sending is fire and forget: every step that talks to the SDK drops whatever goes wrong,
// and nothing in the game waits for an answer. Until the SDK is up the short forms send
// nothing (a run that starts without a network keeps it down for good); the map form hands
// its event to the SDK at once, which keeps it until it is up.
//
// With `isDebugLog` each step writes a log line starting "MobileAnalytics: ".

#include <string>

#include "platform/analytics/AnalyticsParams.h"
#include "platform/analytics/DependencyStatus.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"
#include "platform/schedule/Routine.h"

namespace sniper {

class MobileAnalyticsManager : public Component {
public:
    static constexpr int kSessionTimeoutMinutes = 45;           ///< SDK session ends after this long idle
    inline static const char* kSignUpProperty = "sign_up_method";
    inline static const char* kSignUpMethod = "Google";

    /// Published when it wakes (the first wrapper of the run).
    static inline Ref<MobileAnalyticsManager> instance;

    std::string plugin_version;                 ///< shown in the debug log only
    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;  ///< the SDK's last answer
    bool isAutoInitilized = true;               ///< bring the SDK up by itself when it first runs
    bool isStartingInitilizeDelay = true;       ///< wait `startingDelay` first
    int startingDelay = 2;                      ///< real seconds before the SDK is brought up
    bool isDebugLog = false;                    ///< write a log line at each step

    /// The published wrapper, or the first one found in the loaded scenes; nullptr when none.
    static MobileAnalyticsManager* Instance();

    /// Publishes itself and survives scene loads; a second wrapper removes itself.
    void Awake() override;
    /// Brings the SDK up (after the starting delay, when the device has a network).
    void Start() override;
    void OnDestroy() override;

    /// Asks the SDK to check its dependencies; on a good answer (on the main thread, a
    /// frame or more later) switches collection on, sets the sign-up method and the
    /// session timeout, and marks the wrapper initialised.
    void Initilize();
    bool IsInitialized() const { return initialized_; }
    /// Whether a dependency check asked for by `Initilize` is still out.
    bool IsInitializing() const { return checking_; }

    /// An event without parameters; nothing until the SDK is up.
    void SendAnalytics(const std::string& eventName);
    /// An event with one parameter, its value as text; nothing until the SDK is up.
    void SendAnalytics(const std::string& eventName, const std::string& parameterName, const std::string& parameterValue);
    /// An event with parameters, each value sent as text; handed to the SDK even before it is up.
    void SendAnalytics(const std::string& eventName, const AnalyticsParams& parameters);

    static void Reflect(ClassBuilder<MobileAnalyticsManager>& c);

private:
    Routine StartUp();
    void FinishCheck(DependencyStatus status);
    void SendNow(const std::string& eventName, const AnalyticsParams& parameters);
    void DebugLog(const std::string& line) const;

    bool initialized_ = false;
    bool checking_ = false;
    bool duplicate_ = false;
};

}  // namespace sniper
