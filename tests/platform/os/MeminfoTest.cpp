/*
 * Checks how available memory is read from meminfo text and how the operating system service hands
 * it out. Fixture files go through both Meminfo::Read and MeminfoSource, which must agree, with -1
 * standing for a figure that can't be had. Other tests write their own files to a scratch
 * directory, change them between reads and step an Engine to see when the service picks up the new
 * value.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/engine/Engine.h"
#include "platform/os/Meminfo.h"
#include "platform/os/MeminfoSource.h"
#include "platform/os/OperatingSystem.h"
#include "support/ScratchDir.h"

namespace sniper {
namespace {

std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(SNIPER_TEST_DATA_DIR) / "os" / name;
}

struct MeminfoCase {
    const char* file;
    std::int64_t availableKb;
};

class MeminfoFiles : public ::testing::TestWithParam<MeminfoCase> {};

TEST_P(MeminfoFiles, AvailableMemoryIsReadOrReportedAsUnknown) {
    EXPECT_EQ(Meminfo::Read(Fixture(GetParam().file)).AvailableKb(), GetParam().availableKb);
    // The operating system's own read (only the lines it needs, into a kept buffer) agrees.
    MeminfoSource source(Fixture(GetParam().file));
    EXPECT_EQ(source.AvailableKb(), GetParam().availableKb);
    // Asked twice because the source reuses its buffer: a second read must not be upset by what
    // the first left behind.
    EXPECT_EQ(source.AvailableKb(), GetParam().availableKb);
}

// The old-kernel figure is a sum of three parts, 500000 kB. GoogleTest allows only letters, digits
// and underscores in the generated names, so fixture file names must keep to these and be unique.
INSTANTIATE_TEST_SUITE_P(Fixtures, MeminfoFiles, ::testing::Values(
    MeminfoCase{"meminfo_current", 1234567},
    MeminfoCase{"meminfo_no_final_newline", 419430},
    MeminfoCase{"meminfo_old_kernel", 300000 + 50000 + 150000},
    MeminfoCase{"meminfo_old_kernel_no_cached", -1},
    MeminfoCase{"meminfo_unreadable_available", -1},
    MeminfoCase{"meminfo_wrong_unit", -1},
    MeminfoCase{"meminfo_overflowing", -1},
    MeminfoCase{"meminfo_not_meminfo", -1},
    MeminfoCase{"meminfo_empty", -1},
    MeminfoCase{"no_such_file", -1}),
    [](const auto& info) { return std::string(info.param.file); });

TEST(Meminfo, ToleratesOddSpacingAndKeepsTheFirstOfARepeatedLine) {
    // The repeated line's 1 must not replace 2048, and Cached counts despite its indent, the space
    // before its colon and its absent unit.
    Meminfo info = Meminfo::Parse("MemAvailable:\t 2048kB\r\nMemAvailable: 1 kB\n  Cached :7\n");
    EXPECT_EQ(info.AvailableKb(), 2048);
    EXPECT_EQ(info.Kb("Cached"), 7);
}

TEST(Meminfo, AFileLongerThanOneReadIsReadToItsEnd) {
    test::ScratchDir dir;
    {
        std::ofstream out(dir / "meminfo");
        for (int i = 0; i < 600; ++i) out << "Filler" << i << ":  " << i << " kB\n";  // ~12 kB
        // Written last, so a reader that stops after its first buffer never meets it.
        out << "MemAvailable:  777 kB\n";
    }
    EXPECT_EQ(Meminfo::Read(dir / "meminfo").AvailableKb(), 777);
    EXPECT_EQ(MeminfoSource(dir / "meminfo").AvailableKb(), 777);
}

TEST(OperatingSystemMemory, TheKernelsFigureIsReadyFromTheStartAndStaysReadable) {
    if (!std::filesystem::exists("/proc/meminfo")) GTEST_SKIP() << "no /proc/meminfo here";
    MeminfoSource kernel;
    EXPECT_GT(kernel.AvailableKb(), 0);  // read before anyone asks
    // The helper reads the kept file again from its start, not at its end.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_GT(kernel.AvailableKb(), 0);
}

TEST(OperatingSystemMemory, TheFigureIsReadAgainEachFrameAndWhenItsSourceChanges) {
    test::ScratchDir dir;
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next line reads it.
    auto write = [&](int kb) { std::ofstream(dir / "meminfo") << "MemAvailable: " << kb << " kB\n"; };
    Engine engine;
    OsOptions options;
    options.meminfoPath = dir / "meminfo";
    auto& os = engine.AddService(std::make_unique<OperatingSystem>(options));
    write(1000);
    EXPECT_EQ(os.AvailableMemoryKb(), 1000);
    write(2000);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(os.AvailableMemoryKb(), 2000);
    os.SetSimulatedFreeMemoryMb(5);
    EXPECT_EQ(os.AvailableMemoryKb(), 5 * 1024);
    write(3000);
    // Zero ends the simulation. No frame runs after the write, so the switch itself must bring a
    // new read: 3000, not the earlier 2000.
    os.SetSimulatedFreeMemoryMb(0);
    EXPECT_EQ(os.AvailableMemoryKb(), 3000);
    write(4000);
    // Setting the same path again also reads afresh, without a frame.
    os.SetMeminfoPath(dir / "meminfo");
    EXPECT_EQ(os.AvailableMemoryKb(), 4000);
}

TEST(OperatingSystemMemory, AvailableMegabytesDropTheFractionAndAnUnreadableFileGivesMinusOne) {
    Engine engine;
    OsOptions options;
    options.meminfoPath = Fixture("meminfo_current");
    auto& os = engine.AddService(std::make_unique<OperatingSystem>(options));
    EXPECT_EQ(os.AvailableMemoryKb(), 1234567);
    EXPECT_EQ(os.AvailableMemoryMb(), 1205);  // 1234567 / 1024 = 1205.6

    OsOptions broken;
    broken.meminfoPath = Fixture("no_such_file");
    OperatingSystem missing(broken);
    EXPECT_EQ(missing.AvailableMemoryKb(), -1);
    // The unknown mark has to bypass the conversion, as -1 / 1024 is 0 in integer division.
    EXPECT_EQ(missing.AvailableMemoryMb(), -1);
}

TEST(OperatingSystemMemory, TotalMemoryIsTheSimulatedSizeWhenSetElseTheMachines) {
    OsOptions simulated;
    simulated.simulatedMemoryMb = 2999;
    EXPECT_EQ(OperatingSystem(simulated).SystemMemorySizeMb(), 2999);
    EXPECT_GT(OperatingSystem().SystemMemorySizeMb(), 0);
}

}  // namespace
}  // namespace sniper
