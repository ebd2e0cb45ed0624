/*
 * Runs the start-up request as two chained coroutines. Start launches StartUp, which waits, gives
 * up with a log line if the network, memory or server setting rules a fetch out, and otherwise
 * awaits Fetch. Fetch sends, retries, parses and passes the document to the UTM_Handler on the
 * same object, which loads the pictures and also writes the log and analytics lines.
 */
#include "crosspromo/UTM_Class.h"

#include "crosspromo/UTM_Handler.h"
#include "crosspromo/UTM_Settings.h"
#include "platform/http/HttpService.h"
#include "platform/object/GameObject.h"
#include "platform/os/OperatingSystem.h"
#include "platform/schedule/Routine.h"

SNIPER_COMPONENT(sniper::UTM::UTM_Class)

namespace sniper::UTM {

namespace {

constexpr std::size_t kMaxAnswerBytes = 1u << 20;
constexpr std::size_t kMaxErrorText = 200;

std::string Short(const std::string& text) { return text.size() > kMaxErrorText ? text.substr(0, kMaxErrorText) : text; }

}  // namespace

void UTM_Class::Awake() {
    // An unset setting leaves the scene's value alone. UTM_Handler reads this field at each log
    // call, so a change counts at once.
    if (const auto& on = UTM_Settings::Current().debugLog) debugLog = *on;
}

void UTM_Class::Start() {
    // One fetch per run: a fetch already under way is replaced.
    StopRoutine(fetching_);
    fetching_ = StartRoutine(StartUp());
}

UTM_Handler* UTM_Class::Handler() const { return gameObject()->GetComponent<UTM_Handler>(); }

std::vector<std::pair<std::string, std::string>> UTM_Class::RequestForm() {
    // The configured package wins; the application's own identifier fills in only when that is
    // empty.
    std::string package = UTM_Settings::Current().package;
    if (package.empty())
        if (const OperatingSystem* os = OperatingSystem::Get()) package = os->identifier();
    return {{"package", package}, {"header", "0"}, {"utm_format", "1"}};
}

Routine UTM_Class::StartUp() {
    co_await WaitForSecondsRealtime(oneSecond);
    UTM_Handler* handler = Handler();
    if (!handler) co_return;
    if (UTM_Handler::IsInternetUnreachable()) {
        handler->ShowDebugLog("Internet Not Available.");
        co_return;
    }
    if (handler->IsMemoryLow()) {
        handler->ShowDebugLog("Not Enough Memory Available.");
        co_return;
    }
    if (UTM_Settings::Current().server.empty()) {
        handler->ShowDebugLog("No Cross Promotion Server Configured.", DebugType::logWarning);
        co_return;
    }
    co_await Fetch();
}

Routine UTM_Class::Fetch() {
    UTM_Handler* handler = Handler();
    HttpService* http = HttpService::Current();
    if (!handler || !http) co_return;
    const UTM_Settings& settings = UTM_Settings::Current();
    for (int failures = 0;;) {
        HttpRequestParams params;
        params.method = HttpMethod::Post;
        params.url = settings.EndpointAddress();
        params.form = RequestForm();
        params.headers = {{"Authorization", settings.TokenOf(userAccount)}};
        params.maxBodyBytes = kMaxAnswerBytes;
        const auto request = http->Send(std::move(params));
        handler->AnalyticsSent("UTM_ServerRequest_Send");
        co_await WaitFor(*request);
        if (!request->succeeded()) {
            handler->LogRetry(++failures, request->error());
            // The count has already been raised, so with kRetries at 5, failures 1 to 5 wait and
            // send again and the sixth reports the error: six requests at most.
            if (failures <= UTM_Handler::kRetries) {
                co_await WaitForSecondsRealtime(UTM_Handler::kRetryWaitSeconds);
                continue;
            }
            handler->AnalyticsSent("UTM_ServerRequest_Error", AnalyticsParams{{"error", Short(request->error())}});
            co_return;
        }
        auto document = UTM_Obj_Class::Parse(request->body());
        // An unreadable answer is not retried. One that parses but holds no records still comes
        // through as a document and counts as successful.
        if (!document) {
            handler->ShowDebugLog("Issue in Data From Server Side.", DebugType::LogError);
            handler->AnalyticsSent("UTM_ServerRequest_DataInvalid");
            co_return;
        }
        // Shared ownership lets the loading coroutine keep the document after this one ends. The
        // event below reports the answer, not the pictures.
        handler->LoadAndAsignDataByRecursive(std::make_shared<const UTM_Obj_Class>(std::move(*document)), 0);
        handler->AnalyticsSent("UTM_ServerRequest_Successful");
        co_return;
    }
}

}  // namespace sniper::UTM
