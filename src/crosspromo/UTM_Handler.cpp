/*
 * Keeps the loaded creatives in static lists and fills them from a parsed answer.
 * LoadAndAsignDataByRecursive starts LoadCreatives, which awaits LoadPicture for one record at a
 * time; Keep then files the picture under its type, where placements find it through GetList. The
 * interstitial is a separate path: ShowInterstitialUTM prepares it, ShowAfterPreparing puts it up
 * and CloseInterstitialUTM takes it down. Because the lists are static, a duplicate handler must
 * not clear them when it is destroyed.
 */
#include "crosspromo/UTM_Handler.h"

#include <algorithm>

#include "ads/AdsManager_Mediation.h"
#include "crosspromo/UTM_Class.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/audio/AudioListener.h"
#include "platform/engine/Engine.h"
#include "platform/http/HttpService.h"
#include "platform/object/GameObject.h"
#include "platform/object/KeepFirstInstance.h"
#include "platform/object/World.h"
#include "platform/os/OperatingSystem.h"
#include "platform/schedule/Routine.h"
#include "platform/trace/Trace.h"
#include "platform/ui/SpriteStore.h"

SNIPER_COMPONENT(sniper::UTM::UTM_Handler)

namespace sniper::UTM {

namespace {

constexpr const char* kInterstitialChild = "interstitialUTM";
constexpr std::size_t kMaxErrorText = 200;  // an analytics parameter stays short

AdsManager_Mediation* AdClient() { return AdsManager_Mediation::Instance(); }

bool WebAddress(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
}

std::string Short(const std::string& text) { return text.size() > kMaxErrorText ? text.substr(0, kMaxErrorText) : text; }

}  // namespace

UTM_Handler* UTM_Handler::Instance() {
    if (instance) return instance.get();
    return FindObjectOfType<UTM_Handler>(true);
}

std::optional<UTM_Handler::List>* UTM_Handler::Slot(UTM_Type type) {
    switch (type) {
    case UTM_Type::icon: return &iconList;
    case UTM_Type::smartBanner: return &smartBannerList;
    case UTM_Type::native: return &nativeList;
    case UTM_Type::interstitial: return &interstitialList;
    case UTM_Type::videoNative: return &videoNativeList;
    case UTM_Type::videoFullScreen: return &videoFullScreenList;
    }
    // Reached only by a value outside the enum. GetList turns it into no list, while Keep and
    // ClearLists dereference the result unchecked and so depend on a valid type.
    return nullptr;
}

const UTM_Handler::List* UTM_Handler::GetList(UTM_Type type) {
    const std::optional<List>* slot = Slot(type);
    return slot && *slot ? &**slot : nullptr;
}

void UTM_Handler::ClearLists() {
    for (int t = 0; t < kTypeCount; ++t) Slot(static_cast<UTM_Type>(t))->reset();
}

void UTM_Handler::Awake() {
    // One handler serves the run; a scene's own copy would fetch everything twice.
    if (!KeepFirstInstance(instance, this)) {
        // The flag makes OnDestroy leave the shared instance and lists alone. Returning here also
        // keeps the duplicate from adding its own low-memory listener.
        duplicate_ = true;
        return;
    }
    if (Transform* child = transform()->Find(kInterstitialChild)) interstitialUTM_ = child->gameObject();
    if (OperatingSystem* os = OperatingSystem::Get())
        lowMemoryListener_ = os->AddLowMemoryListener([self = Ref<UTM_Handler>(this)] {
            if (self) self->OnLowMemory();
        });
}

void UTM_Handler::OnDestroy() {
    if (lowMemoryListener_ != 0)
        if (OperatingSystem* os = OperatingSystem::Get()) os->RemoveLowMemoryListener(lowMemoryListener_);
    lowMemoryListener_ = 0;
    if (duplicate_ || instance.get() != this) return;
    if (interstitialUTM_ && interstitialUTM_->activeSelf()) AudioListener::SetPause(savedAudioPause_);
    instance.reset();
    ClearLists();
}

void UTM_Handler::OnApplicationPause(bool paused) {
    if (!paused && interstitialUTM_ && interstitialUTM_->activeSelf()) CloseInterstitialUTM();
}

bool UTM_Handler::IsInterstitualUTMLoaded() const { return interstitialList && !interstitialList->empty(); }

void UTM_Handler::ShowInterstitialUTM() {
    if (!IsInterstitualUTMLoaded()) return;
    // The earlier state is saved before the pause is set, so closing gives back a pause that was
    // already on instead of lifting it.
    savedAudioPause_ = AudioListener::pause();
    AudioListener::SetPause(true);
    if (interstitialUTM_) {
        // Its placement picks the next creative each time the object comes on.
        interstitialUTM_->SetActive(true);
        interstitialUTM_->SetActive(false);
    }
    if (AdsManager_Mediation* client = AdClient()) client->ShowLoadingAdBG();
    StopRoutine(showing_);
    showing_ = StartRoutine(ShowAfterPreparing());
}

Routine UTM_Handler::ShowAfterPreparing() {
    co_await WaitForSecondsRealtime(kInterstitialPrepareSeconds);
    if (interstitialUTM_) interstitialUTM_->SetActive(true);
    if (AdsManager_Mediation* client = AdClient()) client->HideLoadingAdBG();
    ShowDebugLog("Interstitial Show");
}

void UTM_Handler::CloseInterstitialUTM() {
    // Stopped first: otherwise a close during the preparation wait would be followed by the
    // interstitial coming on anyway.
    StopRoutine(showing_);
    showing_ = 0;
    if (interstitialUTM_) interstitialUTM_->SetActive(false);
    AudioListener::SetPause(savedAudioPause_);
    if (AdsManager_Mediation* client = AdClient()) client->AfterLoadingBGBannerToShow();
}

void UTM_Handler::OnLowMemory() {
    SpriteStore* store = SpriteStore::Current();
    if (!store) return;
    const SpriteStore::Released released = store->ReleaseUnused();
    const OperatingSystem* os = OperatingSystem::Get();
    const int availableMb = os ? os->AvailableMemoryMb() : -1;
    ShowDebugLog("Low memory (" + (availableMb < 0 ? std::string("available memory unknown") : std::to_string(availableMb) + "MB available") +
                 "): released " + std::to_string(released.sprites) + " unused picture(s), " +
                 std::to_string(released.bytes / 1024) + "KB; " + std::to_string(store->size()) + " kept");
}

bool UTM_Handler::IsInternetUnreachable() {
    const OperatingSystem* os = OperatingSystem::Get();
    // Without the service there is nothing to ask: counted as connected.
    return os && os->InternetReachability() == NetworkReachability::NotReachable;
}

bool UTM_Handler::IsMemoryLow() {
    const OperatingSystem* os = OperatingSystem::Get();
    if (os && os->platform() == OsPlatform::IOS) return false;
    // Without an operating system service the reading is -1 and counts as low, the opposite of the
    // network check, which then assumes a connection. On iOS the method has already returned and
    // memoryAvailable keeps its old value.
    memoryAvailable = os ? os->AvailableMemoryKb() : -1;
    if (memoryAvailable < 0) return true;
    // Whole megabytes are compared, rounded down. At a threshold of 400, 410623 kB divides to 400
    // and is low, while 410624 kB gives 401 and is not.
    return memoryAvailable / 1024 <= memoryThreshold;
}

void UTM_Handler::LoadAndAsignDataByRecursive(std::shared_ptr<const UTM_Obj_Class> document, int index) {
    // The running load stops even when the new arguments are refused: a null document or a
    // negative index ends it and starts none.
    StopRoutine(loading_);
    loading_ = 0;
    if (!document || index < 0) return;
    loading_ = StartRoutine(LoadCreatives(std::move(document), index));
}

// The shared pointer is taken by value so the coroutine frame keeps the document alive across its
// waits. Both checks run again before each picture, and failing either one drops all the remaining
// records.
Routine UTM_Handler::LoadCreatives(std::shared_ptr<const UTM_Obj_Class> document, int index) {
    for (std::size_t i = static_cast<std::size_t>(index); i < document->UTM_Data.size(); ++i) {
        if (IsInternetUnreachable()) {
            ShowDebugLog("Internet Not Available.");
            co_return;
        }
        if (IsMemoryLow()) {
            ShowDebugLog("Available Memory Less Then " + std::to_string(memoryThreshold) + "MB");
            co_return;
        }
        co_await LoadPicture(document->UTM_Data[i]);
    }
}

// Loads one picture and simply returns when that fails, so a bad record costs only itself and
// LoadCreatives goes on to the next. The record is a copy, held in the coroutine frame over the
// waits.
Routine UTM_Handler::LoadPicture(Variables record) {
    SpriteStore* store = SpriteStore::Current();
    if (store) {
        // A picture this run already decoded (and still holds) is not fetched again.
        if (SpriteRef kept = store->Find(record.file)) {
            Keep(record, std::move(kept));
            co_return;
        }
    }
    for (int failures = 0;;) {
        AnalyticsSent("UTM_TextureRequest_Send");
        HttpService* http = HttpService::Current();
        if (!http || !WebAddress(record.file)) {
            ShowDebugLog("Creative \"" + record.title + "\" skipped: its picture address is not a web address", DebugType::logWarning);
            co_return;
        }
        HttpRequestParams params;
        params.url = record.file;
        params.maxBodyBytes = kMaxPictureBytes;
        const auto request = http->Send(std::move(params));
        co_await WaitFor(*request);
        if (!request->succeeded()) {
            LogRetry(++failures, request->error());
            if (failures <= kRetries) {
                co_await WaitForSecondsRealtime(kRetryWaitSeconds);
                continue;
            }
            AnalyticsSent("UTM_TextureRequest_Error", AnalyticsParams{{"error", Short(request->error())}});
            co_return;
        }
        std::string why;
        // The pixel limit, 2048 * 2048 = 4194304, is needed besides the byte limit because a small
        // compressed file can decode to a huge picture. A decode failure ends this record without
        // a retry.
        auto pixels = SpritePixels::Decode(request->body(), why, kMaxPicturePixels);
        if (!pixels) {
            ShowDebugLog("Creative \"" + record.title + "\" skipped: " + why, DebugType::logWarning);
            co_return;
        }
        std::string name = "utm_" + std::to_string(++picturesMade_);
        store = SpriteStore::Current();  // looked up again after the wait
        // The store files the sprite under its address, the key that the Find above looks up.
        // Without a store the sprite is built directly and goes straight to the list.
        Keep(record, store ? store->Add(record.file, std::move(name), std::move(pixels))
                           : SpriteRef(std::move(name), std::move(pixels)));
        AnalyticsSent("UTM_TextureRequest_Successful");
        co_return;
    }
}

void UTM_Handler::Keep(const Variables& record, SpriteRef sprite) {
    ImageData data;
    data.priority = record.priority;
    data.title = record.title;
    data.file = record.file;
    data.link = record.link;
    data.screen = record.screen;
    data.duration = record.duration;
    data.sprite = std::move(sprite);
    data.typeOf = TypeFromString(record.type);
    std::optional<List>& slot = *Slot(data.typeOf);
    if (!slot) slot.emplace();
    slot->push_back(std::move(data));
    // Sorted again after each arrival; stability keeps equal priorities in arrival order, so
    // adding a 1 to 1, 2, 2 places it second. Placements hold plain positions that are not
    // adjusted, so the same position may mean another creative afterwards.
    std::stable_sort(slot->begin(), slot->end(), [](const ImageData& a, const ImageData& b) { return a.priority < b.priority; });
}

void UTM_Handler::AnalyticsSent(const std::string& data, bool logOnly) { AnalyticsSent(data, AnalyticsParams{}, logOnly); }

void UTM_Handler::AnalyticsSent(const std::string& data, const AnalyticsParams& parameters, bool logOnly) {
    std::string line = "Analytics:" + data;
    if (!parameters.empty()) {
        line += "_parameter_";
        for (const auto& [key, value] : parameters) line += key + ":" + value.ToText();
    }
    ShowDebugLog(line);
    if (!logOnly) EngineAnalytics::Send(data, parameters);
}

bool UTM_Handler::DebugLogOn() const {
    // Looked up at each call, so a later change to debugLog counts. Without a UTM_Class on the
    // object nothing is logged.
    const UTM_Class* fetcher = gameObject() ? gameObject()->GetComponent<UTM_Class>() : nullptr;
    return fetcher && fetcher->debugLog;
}

void UTM_Handler::ShowDebugLog(const std::string& message, DebugType level) {
    if (!DebugLogOn()) return;
    TraceValue::Object fields{{"message", "UTM Log: " + message}};
    // The enum value indexes the name table, so the names must stand in the enum's order. Plain
    // Log lines carry no level field.
    if (level != DebugType::Log) fields.emplace_back("level", std::string(EnumNames<DebugType>::names[static_cast<int>(level)]));
    CurrentTrace().Emit("log", std::move(fields));
}

void UTM_Handler::LogRetry(int count, const std::string& error) {
    ShowDebugLog("Network Connection Error (retry - " + std::to_string(count) + " time(s)). Error: " + error,
                 DebugType::LogError);
}

}  // namespace sniper::UTM
