// The analytics journals are written off the main thread: a disk that does not answer
// holds up no frame, and one that fails is reported once and costs nothing more.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "platform/analytics/EngineAnalytics.h"
#include "platform/analytics/JournalWriter.h"
#include "platform/engine/Engine.h"
#include "platform/trace/Trace.h"
#include "support/ScratchDir.h"

namespace sniper {
namespace {

std::string ReadAll(int fd) {
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    return text;
}

TEST(JournalWriterTest, LinesAreHandedOverWhileTheDiskDoesNotAnswerAndArriveInOrderLater) {
    // A pipe nobody reads yet: opening it for writing blocks until a reader comes, as a
    // stalled disk would. Appending must not wait for it.
    test::ScratchDir dir("sniper-journal");
    const std::filesystem::path fifo = dir.Path() / "stalled.jsonl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto writer = std::make_unique<JournalWriter>(fifo);
    writer->Append(R"({"event":"Splash_Enter"})");
    writer->Append(R"({"event":"Menu_enter"})");
    writer->Append(R"({"event":"levelstart"})");

    const int reader = ::open(fifo.c_str(), O_RDONLY);  // the disk answers at last
    ASSERT_GE(reader, 0);
    writer.reset();  // writes what waits, then closes its end
    EXPECT_EQ(ReadAll(reader), "{\"event\":\"Splash_Enter\"}\n{\"event\":\"Menu_enter\"}\n{\"event\":\"levelstart\"}\n");
    ::close(reader);
}

TEST(JournalWriterTest, AJournalThatCannotBeWrittenIsReportedOnceAndTheEventsStillReachTheTrace) {
    test::ScratchDir dir("sniper-journal");
    { std::ofstream(dir.Path() / "analytics") << "a file where the journal folder should be"; }
    Engine engine;
    TraceRecorder trace{engine.trace()};
    auto& service = engine.AddService(std::make_unique<EngineAnalytics>(dir.Path()));

    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(service.CustomEvent("Menu_enter", {{"start", 1}}), AnalyticsResult::Ok);
        service.FlushJournal();
        engine.Frame(1.0f / 60);
    }

    EXPECT_EQ(trace.Count("analytics", {{"name", "Menu_enter"}}), 3u);
    const auto logs = trace.Find("log");
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0]->FieldText("message").find("analytics: could not open"), std::string::npos)
        << logs[0]->FieldText("message");
}

TEST(JournalWriterTest, LinesBeyondWhatMayWaitAreDroppedAndCounted) {
    test::ScratchDir dir("sniper-journal");
    const std::filesystem::path fifo = dir.Path() / "stalled.jsonl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto writer = std::make_unique<JournalWriter>(fifo, 2);
    // The writer takes what waits as one batch, so up to two lines may already be on their
    // way to the (stalled) file when the rest arrive; of the rest, two wait.
    for (int i = 0; i < 10; ++i) writer->Append("{\"n\":" + std::to_string(i) + "}");
    const int reader = ::open(fifo.c_str(), O_RDONLY);
    ASSERT_GE(reader, 0);
    const std::size_t dropped = writer->droppedCount();
    writer.reset();
    const std::string text = ReadAll(reader);
    ::close(reader);
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    EXPECT_GE(dropped, 6u);
    EXPECT_EQ(lines + dropped, 10u) << text;
    EXPECT_EQ(text.rfind("{\"n\":0}", 0), 0u) << "the oldest lines are kept";
}

}  // namespace
}  // namespace sniper
