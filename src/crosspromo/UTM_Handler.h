#pragma once
// The cross-promotion store: the creatives whose pictures have arrived, one list per type
// sorted by priority and shared by every placement; the download of their pictures, one
// after another; the full-screen promotion interstitial; and the service's analytics and
// log lines. One handler lives for the whole run, on the object that also carries
// `UTM_Class`; its child "interstitialUTM" is the interstitial.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crosspromo/UTM_Records.h"
#include "crosspromo/UTM_Types.h"
#include "platform/analytics/AnalyticsParams.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/scene/Reflection.h"

namespace sniper::UTM {

class UTM_Handler : public Component {
public:
    using List = std::vector<ImageData>;

    /// The well-known instance: the first handler that woke.
    static inline Ref<UTM_Handler> instance;
    /// The loaded creatives by type; a list exists once its first creative arrived.
    static inline std::optional<List> iconList, smartBannerList, nativeList, interstitialList, videoNativeList,
        videoFullScreenList;

    /// Loading stops once available memory is at most this, MB.
    int memoryThreshold = 400;
    /// The last reading of available memory, kB (-1: it could not be read).
    std::int64_t memoryAvailable = 0;

    /// Retries of a failed request before it is given up (the sixth failure).
    static constexpr int kRetries = 5;
    /// Pause between a failure and the retry, real seconds.
    static constexpr float kRetryWaitSeconds = 1.0f;
    /// Longest answer taken for one picture.
    static constexpr std::size_t kMaxPictureBytes = 8u << 20;
    /// Largest picture kept, in pixels: a full-screen creative is about 1080 x 1920.
    static constexpr std::size_t kMaxPicturePixels = 2048u * 2048u;
    /// How long the interstitial is prepared behind the loading background, real seconds.
    static constexpr float kInterstitialPrepareSeconds = 0.4f;

    /// The published handler, or one found in the loaded scenes; nullptr when none.
    static UTM_Handler* Instance();
    /// The list of `type` (nullptr while it does not exist, or for a value outside 0-5).
    static const List* GetList(UTM_Type type);
    /// Empties every list (the run's creatives go with the handler).
    static void ClearLists();

    void Awake() override;
    void OnDestroy() override;
    /// Coming back to the foreground closes an interstitial still up.
    void OnApplicationPause(bool paused) override;

    /// Whether a promotion interstitial can be shown.
    bool IsInterstitualUTMLoaded() const;
    /// Shows the promotion interstitial (pausing all audio) behind the ad client's loading
    /// background; nothing when none is loaded.
    void ShowInterstitialUTM();
    /// Closes it, restoring the audio pause as it was; bound to its close button.
    void CloseInterstitialUTM();

    /// Loads creative `index` of `document` and the ones after it, one picture at a time,
    /// stopping a load already running.
    void LoadAndAsignDataByRecursive(std::shared_ptr<const UTM_Obj_Class> document, int index);
    /// Whether loading must stop for memory: not on iOS; elsewhere when the reading fails
    /// or shows at most `memoryThreshold` MB available.
    bool IsMemoryLow();
    /// The operating system's low-memory warning: lets go of the pictures nothing shows or
    /// lists any more (a creative still loaded keeps its picture) and logs what was freed.
    void OnLowMemory();
    /// Whether the platform reports no way to the internet.
    static bool IsInternetUnreachable();

    /// Logs "Analytics:" + `data` and, unless `logOnly`, sends `data` as an event.
    void AnalyticsSent(const std::string& data, bool logOnly = false);
    /// The same with parameters ("_parameter_" and "key:value" for each in the log line).
    void AnalyticsSent(const std::string& data, const AnalyticsParams& parameters, bool logOnly = false);
    /// Writes "UTM Log: " + `message` at `level` when the service's debug log is on.
    void ShowDebugLog(const std::string& message, DebugType level = DebugType::Log);
    /// The retry line of a failed request: failure `count` with its error text.
    void LogRetry(int count, const std::string& error);

    static void Reflect(ClassBuilder<UTM_Handler>& c) {
        c.Field("memoryThreshold", &UTM_Handler::memoryThreshold)
            .Method("ShowInterstitialUTM", &UTM_Handler::ShowInterstitialUTM)
            .Method("CloseInterstitialUTM", &UTM_Handler::CloseInterstitialUTM);
    }

private:
    static std::optional<List>* Slot(UTM_Type type);
    Routine LoadCreatives(std::shared_ptr<const UTM_Obj_Class> document, int index);
    Routine LoadPicture(Variables record);
    void Keep(const Variables& record, SpriteRef sprite);
    Routine ShowAfterPreparing();
    bool DebugLogOn() const;

    bool duplicate_ = false;
    std::uint32_t lowMemoryListener_ = 0;  // 0: not listening
    Ref<GameObject> interstitialUTM_;   // looked up once, when the handler wakes
    bool savedAudioPause_ = false;
    RoutineId loading_ = 0;
    RoutineId showing_ = 0;
    int picturesMade_ = 0;              // names the sprites "utm_<n>"
};

}  // namespace sniper::UTM
