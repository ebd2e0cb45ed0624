/*
 * Plays the game from launch to an exit code. Run checks the options, opens the stored settings,
 * builds the engine with its services, starts a mission or the first scene, then steps frames
 * until the script, the time limit, the driver, an error or the game itself ends the run.
 * ScriptPlayer puts input in before engine.Frame and hears the outcome through a trace sink while
 * the frame runs. The engine is declared before the player and the driver's guard, so both let go
 * of it while it still exists.
 */
#include "app/Runner.h"

#include <climits>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "app/CrossPromoSetup.h"
#include "app/DataDir.h"
#include "app/FlagNumbers.h"
#include "app/FrameDriver.h"
#include "app/FreshLaunch.h"
#include "app/GameHooks.h"
#include "app/Script.h"
#include "app/Services.h"
#include "core/GameStartTime.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/object/GameObject.h"
#include "platform/os/OperatingSystem.h"
#include "platform/time/Time.h"
#include "platform/trace/Trace.h"

namespace sniper::app {

namespace {

/// Plays a script against a running engine, one step before each frame.
class ScriptPlayer {
public:
    // The sink captures `this`, so a player has to stay at one address until its destructor.
    // until_ and swipe_ point into commands_, which therefore must not grow, shrink or be
    // reordered after construction.
    ScriptPlayer(Engine& engine, std::vector<ScriptCommand> commands, std::ostream& err)
        : engine_(engine), commands_(std::move(commands)), err_(err) {
        sink_ = engine_.trace().AddSink([this](const TraceEvent& e) { Observe(e); });
    }
    // In Run the engine outlives the player; without this its trace would go on calling Observe on
    // a destroyed object.
    ~ScriptPlayer() { engine_.trace().RemoveSink(sink_); }

    // Running out of lines is not enough: a last `wait`, `until` or `swipe` has to end as well.
    bool finished() const { return next_ >= commands_.size() && !Blocked(); }
    int exitCode() const { return exit_; }

    /// Runs every command that is due at simulated time `now`; false when the run must stop.
    bool Step(double now) {
        now_ = now;
        if (swipe_) ContinueSwipe();
        if (until_) {
            // The match is tested before the deadline, so an event that arrives in the very frame
            // that crosses the deadline still counts.
            if (untilMatched_) {
                until_ = nullptr;
            } else if (now_ >= untilDeadline_) {
                Fail(kRunUntilTimeout, *until_, "no \"" + until_->event + "\" event came within " +
                                                    Number(untilDeadline_ - untilStart_) + " s");
                return false;
            }
        }
        while (exit_ == kRunOk && !Blocked() && next_ < commands_.size()) Execute(commands_[next_++]);
        return exit_ == kRunOk;
    }

private:
    // A matched `until` goes on blocking until the next Step clears it, so the lines after it run
    // at the top of a frame and not from inside the trace callback.
    bool Blocked() const { return now_ < waitEnd_ || until_ || swipe_; }

    void Execute(const ScriptCommand& c) {
        using K = ScriptCommand::Kind;
        switch (c.kind) {
        // With now_ at 2, `wait 1.5` holds the script until the first frame at 3.5 or later. `wait
        // 0` leaves waitEnd_ equal to now_, which does not block, so the next line runs in the
        // same Step.
        case K::Wait: waitEnd_ = now_ + c.seconds; break;
        case K::Until:
            // A `tap` just before this line is only queued in this Step and delivered in the frame
            // that follows, so the `until` is already listening when the tap takes effect.
            until_ = &c;
            untilMatched_ = false;
            untilStart_ = now_;
            // c.seconds is still 0 when the line had no `within`, and that selects the default.
            untilDeadline_ = now_ + (c.seconds > 0 ? c.seconds : kDefaultUntilSeconds);
            break;
        case K::Tap:
        case K::Press:
        case K::Release:
        case K::Slider: Act(c); break;
        case K::Swipe: BeginSwipe(c); break;
        case K::Aim: Aim(c); break;
        case K::Auto:
            if (!Hooks().HasAutoPlayer()) {
                Fail(kRunBadInput, c, "this build has no automatic player");
                return;
            }
            // `auto career` has `on` set too, so a build without the career hook falls back to the
            // plain automatic player.
            if (c.career && Hooks().setCareer) Hooks().setCareer(engine_, true);
            else Hooks().setAutoPlayer(engine_, c.on);
            break;
        case K::Ad:
            // With no ad network present the line has no effect and the script goes on.
            if (AdNetwork* ads = AdNetwork::Get()) ads->SetViewerAction(c.viewer);
            break;
        case K::LowMemory:
            if (OperatingSystem* os = OperatingSystem::Get()) os->SimulateLowMemory();
            break;
        case K::Pref: break;  // applied before launch
        }
    }

    // A UI action reaches the element at the start of the next frame, as a touch would.
    void Act(const ScriptCommand& c) {
        // This first lookup makes a wrong path fail the run with its script line. The pointer is
        // not kept: the queued action finds the path again, because the object may be gone by
        // then.
        GameObject* target = Resolve(c);
        if (!target) return;
        // The action runs after Act has returned, so it holds its own copies of what it needs.
        const std::string path = c.path;
        const auto kind = c.kind;
        const float value = c.value;
        engine_.input().Queue([this, path, kind, value] {
            GameObject* go = GameObject::Find(path, true);
            bool delivered = false;
            switch (kind) {
            case ScriptCommand::Kind::Tap: delivered = Input::Tap(go); break;
            case ScriptCommand::Kind::Press: delivered = Input::Press(go); break;
            case ScriptCommand::Kind::Release: delivered = Input::Release(go); break;
            // Execute sends four kinds here, so what is left for the default is the slider.
            default: delivered = Input::SetValue(go, value); break;
            }
            // A player cannot touch what is hidden or gone; the script goes on regardless.
            if (!delivered) Log("script: nothing at \"" + path + "\" took the input (hidden, disabled or gone)");
        });
    }

    void Aim(const ScriptCommand& c) {
        GameObject* target = Resolve(c);
        if (!target) return;
        // A handler installed on the input takes over aiming entirely; turning the main camera is
        // the fallback.
        if (engine_.input().aimHandler) {
            engine_.input().aimHandler(target);
        } else if (Camera* cam = Camera::main()) {
            cam->transform()->LookAt(target->transform()->position());
        } else {
            Log("script: no camera to aim with");
        }
    }

    // A swipe is one finger from the screen's centre moving evenly over its seconds.
    void BeginSwipe(const ScriptCommand& c) {
        // The finger goes down here and first moves in the next Step, so even a swipe of 0 seconds
        // gives the game one frame with the finger at the centre.
        swipe_ = &c;
        swipeStart_ = now_;
        Touch t;
        t.fingerId = kSwipeFinger;
        t.position = engine_.input().screenSize * 0.5f;
        swipeOrigin_ = t.position;
        engine_.input().SetTouch(t);
    }

    void ContinueSwipe() {
        const double length = swipe_->seconds;
        // The position is worked out from the origin and the elapsed share, so uneven frames add
        // no drift: 0.5 s into a 2 s swipe with DX 300, f is 0.25 and the finger is 75 pixels
        // along. The cap stops a late frame from overshooting, and a length of 0 gives 1 instead
        // of a division by zero.
        const double f = length > 0 ? std::min(1.0, (now_ - swipeStart_) / length) : 1.0;
        Touch t;
        t.fingerId = kSwipeFinger;
        t.position = swipeOrigin_ + Vector2{swipe_->dx, swipe_->dy} * static_cast<float>(f);
        engine_.input().SetTouch(t);
        if (f >= 1.0) {
            // The finger lifts after its end position was set, so the whole distance is covered.
            // Clearing swipe_ unblocks the script within this same Step.
            engine_.input().EndTouch(kSwipeFinger);
            swipe_ = nullptr;
        }
    }

    GameObject* Resolve(const ScriptCommand& c) {
        if (GameObject* go = GameObject::Find(c.path, true)) return go;
        Fail(kRunMissingObject, c, "no object \"" + c.path + "\" in the loaded scenes");
        return nullptr;
    }

    void Observe(const TraceEvent& e) {
        // The first match is enough; later events are ignored until another `until` is armed.
        if (!until_ || untilMatched_ || e.kind != until_->event) return;
        for (const auto& [field, value] : until_->match)
            if (e.FieldText(field) != value) return;
        untilMatched_ = true;
    }

    void Fail(int code, const ScriptCommand& c, const std::string& message) {
        // Setting the code is what stops the run: the loop in Step ends on it and Step returns
        // false.
        exit_ = code;
        err_ << "sniper run: script line " << c.line << ": " << message << '\n';
    }

    static std::string Number(double v) {
        // Stream formatting gives "60" where std::to_string would give "60.000000".
        std::ostringstream s;
        s << v;
        return s.str();
    }

    static constexpr int kSwipeFinger = 0;
    Engine& engine_;
    std::vector<ScriptCommand> commands_;
    std::ostream& err_;
    Trace::SinkId sink_ = 0;
    std::size_t next_ = 0;
    double now_ = 0;
    double waitEnd_ = 0;
    const ScriptCommand* until_ = nullptr;
    bool untilMatched_ = false;
    double untilStart_ = 0, untilDeadline_ = 0;
    const ScriptCommand* swipe_ = nullptr;
    double swipeStart_ = 0;
    Vector2 swipeOrigin_{0, 0};
    int exit_ = kRunOk;
};

bool ReadFile(const std::filesystem::path& file, std::string& text) {
    std::ifstream in(file, std::ios::binary);
    // On failure `text` keeps what it held. Binary mode hands over the file's bytes without
    // translating line ends.
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

void ApplyPref(StoredSettings& store, const ScriptCommand& c) {
    // ParseScript lets through three types, so the last branch is "string"; the numbers were
    // already converted there.
    if (c.type == "int")
        store.SetInt(c.key, c.intValue);
    else if (c.type == "float")
        store.SetFloat(c.key, c.floatValue);
    else
        store.SetString(c.key, c.text);
}

int ContentFailure(const Engine& engine, std::ostream& err) {
    for (const auto& e : engine.contentErrors()) err << "sniper run: content error: " << e << '\n';
    return kRunContentError;
}

// "MODE:N" exactly: the mode's name, a colon and the mission's number in digits.
bool ParseMission(const std::string& text, std::string& mode, int& number) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return false;
    // `mode` is filled in before it is checked, so the outputs mean something only when the result
    // is true. "campaign:12" gives "campaign" and 12; "arcade:0" is refused by the last line.
    mode = text.substr(0, colon);
    if (mode != "campaign" && mode != "arcade" && mode != "brave" && mode != "zombie") return false;
    const std::string digits = text.substr(colon + 1);
    // The bound comes before std::stoi because stoi throws on a number that does not fit an int.
    if (!IsWholeNumber(digits, INT_MAX)) return false;
    number = std::stoi(digits);
    return number >= 1;
}

}  // namespace

int Run(const RunOptions& options, std::ostream& out, std::ostream& err) {
    // The range is tested as "not inside" because comparisons with NaN are false: NaN is refused
    // here, where `dt < min || dt > max` would let it through. The checks below follow the same
    // form.
    if (!(options.dt >= kMinFrameStep && options.dt <= kMaxFrameStep)) {
        err << "sniper run: --dt must be from " << kMinFrameStep << " to " << kMaxFrameStep << " second\n";
        return kRunBadInput;
    }
    if (options.forSeconds && !(*options.forSeconds >= 0 && *options.forSeconds <= kMaxRunSeconds)) {
        err << "sniper run: --for must be from 0 to " << kMaxRunSeconds << " seconds\n";
        return kRunBadInput;
    }
    if (!(options.memoryMb >= 0 && options.memoryMb <= kMaxMemoryMb)) {
        err << "sniper run: --memory-mb must be from 1 to " << kMaxMemoryMb << '\n';
        return kRunBadInput;
    }
    if (!(options.freeMemoryMb >= 0 && options.freeMemoryMb <= kMaxMemoryMb)) {
        err << "sniper run: --free-memory-mb must be from 1 to " << kMaxMemoryMb << '\n';
        return kRunBadInput;
    }
    std::string missionMode;
    int missionNumber = 0;
    // missionMode stays empty when no mission was asked for, and that later selects the launch
    // from the first scene.
    if (!options.mission.empty() && !ParseMission(options.mission, missionMode, missionNumber)) {
        err << "sniper run: --mission takes MODE:N with MODE campaign, arcade, brave or zombie and N from 1\n";
        return kRunBadInput;
    }

    std::optional<std::time_t> calendar;
    if (!options.now.empty() && !(calendar = starttime::Parse(options.now))) {
        err << "sniper run: --now takes a local date and time \"YYYY-MM-DD HH:MM:SS\"\n";
        return kRunBadInput;
    }

    std::string adError;
    auto adSettings = AdNetworkSettings::Parse(options.ads, &adError);
    if (!adSettings) {
        err << "sniper run: --ads: " << adError << '\n';
        return kRunBadInput;
    }
    // The run's seed replaces the one in the parsed settings, so a single seed drives both the
    // engine and the ad network.
    adSettings->seed = options.seed;

    std::vector<ScriptCommand> commands;
    if (!options.script.empty()) {
        std::string text;
        if (!ReadFile(options.script, text)) {
            err << "sniper run: cannot read the script " << options.script << '\n';
            return kRunBadInput;
        }
        std::vector<ScriptError> errors;
        commands = ParseScript(text, errors);
        // The errors are printed together, and the run ends before the trace file is truncated or
        // the store is opened.
        for (const auto& e : errors) err << options.script.string() << ':' << e.line << ": " << e.message << '\n';
        if (!errors.empty()) return kRunBadInput;
    }

    // The trace goes out as it happens, so a run cut short still shows how far it got.
    std::ofstream traceFile;
    // Null means no trace. The sink keeps a copy of this pointer, so the stream has to outlive the
    // engine; traceFile does, being declared before it.
    std::ostream* traceOut = nullptr;
    if (options.trace == "-") {
        traceOut = &out;
    } else if (!options.trace.empty()) {
        traceFile.open(options.trace, std::ios::binary | std::ios::trunc);
        if (!traceFile) {
            err << "sniper run: cannot write the trace to " << options.trace << '\n';
            return kRunBadInput;
        }
        traceOut = &traceFile;
    }

    // A run starts as a launch does, whatever an earlier run in this process left behind.
    StartAsFreshLaunch();
    const std::filesystem::path dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    // Reports can arrive while the store opens, before there is an engine to trace them. They go
    // to `err` at once and are kept here to be logged again when the trace sink is in place.
    std::vector<std::string> storeReports;
    EngineOptions engineOptions;
    engineOptions.contentDir = options.contentDir.empty() ? std::filesystem::path(SNIPER_CONTENT_DIR) : options.contentDir;
    engineOptions.seed = options.seed;
    // A run that could not keep what the player earns does not start.
    std::string storeError;
    engineOptions.store = StoredSettings::Open(StoreFile(dataDir), StoreAccess::ReadWrite,
                                               [&](const std::string& message) {
                                                   err << "sniper run: " << message << '\n';
                                                   storeReports.push_back(message);
                                               },
                                               storeError);
    if (!engineOptions.store) {
        err << "sniper run: " << storeError << '\n';
        return kRunStoreUnavailable;
    }

    ServiceOptions services;
    services.dataDir = dataDir;
    services.bakedDir = options.bakedDir;
    UseContentCaches(services);  // before the engine reads its build order
    Engine engine(std::move(engineOptions));
    if (calendar) Time::SetNow(*calendar);  // the calendar the daily rewards and day counter read
    const auto format = options.format;
    if (traceOut) {
        // A store write reaches the trace's file before the frame's commit makes it
        // durable, and every frame's events leave with it: a run killed at any moment
        // leaves a trace that shows every write the store kept.
        engine.trace().AddSink([traceOut, format](const TraceEvent& e) {
            *traceOut << (format == TraceFormat::JsonLines ? e.ToJson() : e.ToText()) << '\n';
            if (e.kind == "pref") traceOut->flush();
        });
    }
    for (const auto& m : storeReports) Log("store: " + m);

    services.memoryMb = options.memoryMb;
    services.freeMemoryMb = options.freeMemoryMb;
    services.offline = options.offline;
    services.ads = *adSettings;
    services.headless = options.driver ? options.driver->headless() : true;
    // A run on the simulated clock lets the network take the time its frames stand for.
    if (!options.driver || options.driver->fixedStep()) services.httpPaceSeconds = options.dt;
    LoadCrossPromoSettings(dataDir, err);
    InstallPlatformServices(engine, services);
    FrameDriver* driver = options.driver;
    if (driver && !driver->Attach(engine, err)) return kRunBadInput;
    // Declared after a successful Attach, so a driver that failed to attach is not detached. From
    // here on each return detaches it, before the engine is destroyed.
    struct DetachAtEnd {
        FrameDriver* driver;
        ~DetachAtEnd() { if (driver) driver->Detach(); }
    } detachAtEnd{driver};

    // Settings a script sets "before launch" are on the store when the game first reads it.
    for (const auto& c : commands)
        if (c.kind == ScriptCommand::Kind::Pref) ApplyPref(engine.store(), c);

    if (!missionMode.empty()) {
        if (!Hooks().startMission) {
            err << "sniper run: this build cannot start straight in a mission\n";
            return kRunBadInput;
        }
        std::string error;
        if (!Hooks().startMission(engine, missionMode, missionNumber, error)) {
            err << "sniper run: --mission " << options.mission << ": " << error << '\n';
            // Recorded content errors decide the exit code first. Without them the hook's message
            // does: one that contains the word "content" gives kRunContentError, another gives
            // kRunBadInput, so its wording matters.
            if (!engine.contentErrors().empty()) return ContentFailure(engine, err);
            return error.find("content") != std::string::npos ? kRunContentError : kRunBadInput;
        }
    } else {
        const auto& build = engine.content().buildOrder();
        if (build.empty()) {
            err << "sniper run: the content has no scenes in its build order\n";
            return kRunContentError;
        }
        // The first entry of the build order is the launch scene.
        if (!engine.scenes().LoadNow(build.front())) {
            err << "sniper run: the scene \"" << build.front() << "\" failed to load\n";
            return ContentFailure(engine, err);
        }
    }
    if (options.autoPlayer || options.career) {
        if (!Hooks().HasAutoPlayer()) {
            err << "sniper run: this build has no automatic player\n";
            return kRunBadInput;
        }
        // Career implies the automatic player even when autoPlayer is not set, and falls back to
        // it where the career hook is absent.
        if (options.career && Hooks().setCareer) Hooks().setCareer(engine, true);
        else Hooks().setAutoPlayer(engine, true);
    }

    // The player starts listening after the launch above, so an `until` cannot match events raised
    // while the first scene or mission was loading. The pref lines are still in the list, but
    // Execute passes over them.
    ScriptPlayer player(engine, std::move(commands), err);
    const bool untilScriptEnds = !options.forSeconds;
    // Without a time limit a script ends the run by finishing, so its limit is 0; with neither,
    // the run lasts 30 s.
    const double limit = options.forSeconds.value_or(options.script.empty() ? 30.0 : 0.0);
    const auto dt = static_cast<float>(options.dt);
    double now = 0;
    // The simulated clock counts whole frames so that a run repeats exactly.
    // A window paces the run by its own clock, summed; otherwise it counts whole frames.
    const bool realClock = driver && !driver->fixedStep();
    for (std::int64_t frame = 0;; ++frame) {
        // Multiplying the frame number avoids the rounding error that adding dt thousands of times
        // would build up.
        if (!realClock) now = static_cast<double>(frame) * options.dt;
        float step = dt;
        if (driver) {
            const auto next = driver->NextFrame(engine);
            // An empty result is the driver's way to end the run.
            if (!next) break;
            if (realClock) step = static_cast<float>(*next);
        }
        // A failed command ends the run before this frame is played; its code is read after the
        // loop.
        if (!player.Step(now)) break;
        // Half a step of slack absorbs rounding in `now`. With a limit of 1 s and a step of 1/60,
        // frame 59 is at 0.983, below 0.992, and is played; frame 60 is at 1 and stops the run, so
        // exactly 60 frames are played. A script cut short by the limit is not an error.
        const bool done = untilScriptEnds ? player.finished() && now >= limit : now >= limit - options.dt * 0.5;
        if (done && !untilScriptEnds) break;
        // A run that waits for its script plays this frame even when done, because input queued by
        // the last line is delivered inside it.
        engine.Frame(step);  // the script's last input still reaches the game
        if (driver) driver->FrameDone(engine);
        if (traceOut) traceOut->flush();
        // A mission that is not all there is not played on.
        if (!engine.contentErrors().empty()) return ContentFailure(engine, err);
        if (done) break;
        if (engine.quitRequested()) break;
        if (realClock) now += step;
    }
    if (traceOut) traceOut->flush();
    int code = player.exitCode();
    // Finish is skipped after a script failure, so the driver's result cannot replace the script's
    // exit code.
    if (driver && code == kRunOk) code = driver->Finish(engine, err);
    return code;
}

}  // namespace sniper::app
