// A seeded mutation driver for the fuzz targets, for builds without libFuzzer (gcc with
// AddressSanitizer and UndefinedBehaviorSanitizer). It reads seed inputs from the given
// files or directories, mutates them (bit flips, bytes set, inserted and removed, ranges
// repeated, dictionary words dropped in, two inputs spliced) and hands each mutant to the
// target's LLVMFuzzerTestOneInput. The same target sources link against libFuzzer when
// built with clang (tools/fuzz/README.md).
//
//   fuzz_script [--runs N] [--seed S] [--max-len BYTES] [--dict FILE] [--timeout S] SEED...
//
// A crash or sanitizer report writes the input to crash-<run>.bin in the working
// directory before the process ends; an input that runs longer than --timeout seconds is
// written to timeout-<run>.bin and ends the process with exit 77.

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
// Present when a sanitizer is linked in.
extern "C" __attribute__((weak)) void __sanitizer_set_death_callback(void (*callback)(void));

namespace {

namespace fs = std::filesystem;
using Input = std::string;

// The input being run, for the crash and timeout handlers.
const Input* gCurrent = nullptr;
long long gRun = 0;

void WriteCurrent(const char* kind) {
    if (!gCurrent) return;
    char name[64];
    std::snprintf(name, sizeof name, "%s-%lld.bin", kind, gRun);
    if (FILE* f = std::fopen(name, "wb")) {
        std::fwrite(gCurrent->data(), 1, gCurrent->size(), f);
        std::fclose(f);
    }
    std::fprintf(stderr, "fuzz: run %lld: %s; input written to %s\n", gRun, kind, name);
}

void OnDeath() { WriteCurrent("crash"); }

void OnSignal(int signal) {
    WriteCurrent(signal == SIGALRM ? "timeout" : "crash");
    _exit(signal == SIGALRM ? 77 : 128 + signal);
}

Input ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<Input> ReadSeeds(const std::vector<std::string>& paths) {
    std::vector<Input> seeds;
    for (const auto& path : paths) {
        std::error_code ec;
        if (fs::is_directory(path, ec)) {
            for (const auto& entry : fs::recursive_directory_iterator(path, ec))
                if (entry.is_regular_file()) seeds.push_back(ReadFile(entry.path()));
        } else if (fs::is_regular_file(path, ec)) {
            seeds.push_back(ReadFile(path));
        } else {
            std::cerr << "fuzz: no seed at " << path << '\n';
        }
    }
    if (seeds.empty()) seeds.emplace_back();
    return seeds;
}

std::vector<std::string> ReadDictionary(const std::string& file) {
    std::vector<std::string> words;
    if (file.empty()) return words;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        // "\n" and "\t" in a word stand for the characters.
        std::string word;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == 'n' || line[i + 1] == 't')) {
                word += line[++i] == 'n' ? '\n' : '\t';
            } else {
                word += line[i];
            }
        }
        words.push_back(word);
    }
    return words;
}

class Mutator {
public:
    Mutator(std::uint64_t seed, std::size_t maxLength, std::vector<std::string> dictionary)
        : random_(seed), maxLength_(maxLength), dictionary_(std::move(dictionary)) {}

    Input Mutate(const Input& from, const std::vector<Input>& pool) {
        Input x = from;
        const int count = 1 + static_cast<int>(Below(8));
        for (int i = 0; i < count; ++i) MutateOnce(x, pool);
        if (x.size() > maxLength_) x.resize(maxLength_);
        return x;
    }

    std::size_t Below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

private:
    void MutateOnce(Input& x, const std::vector<Input>& pool) {
        const std::size_t at = Below(x.size() + 1);
        switch (Below(8)) {
        case 0:
            if (!x.empty()) x[Below(x.size())] ^= static_cast<char>(1u << Below(8));
            break;
        case 1:
            if (!x.empty()) x[Below(x.size())] = static_cast<char>(Below(256));
            break;
        case 2: x.insert(at, 1, static_cast<char>(Below(256))); break;
        case 3:
            if (!x.empty()) x.erase(Below(x.size()), 1 + Below(16));
            break;
        case 4:  // repeat a range: deep nesting, long lines
            if (!x.empty()) {
                const std::size_t from = Below(x.size());
                const std::string chunk = x.substr(from, 1 + Below(32));
                const std::size_t times = 1 + Below(Below(2) ? 4 : 600);
                std::string repeated;
                for (std::size_t i = 0; i < times && repeated.size() < maxLength_; ++i) repeated += chunk;
                x.insert(from, repeated);
            }
            break;
        case 5:
        case 6:
            if (!dictionary_.empty()) x.insert(at, dictionary_[Below(dictionary_.size())]);
            break;
        default: {  // splice with another input
            const Input& other = pool[Below(pool.size())];
            if (!other.empty()) x = x.substr(0, at) + other.substr(Below(other.size()));
        }
        }
    }

    std::mt19937_64 random_;
    std::size_t maxLength_;
    std::vector<std::string> dictionary_;
};

struct Options {
    long long runs = 1000000;
    std::uint64_t seed = 1;
    std::size_t maxLength = 16384;
    std::string dictionary;
    unsigned timeout = 10;
    std::vector<std::string> seeds;
};

bool ParseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--runs" && hasValue) o.runs = std::atoll(argv[++i]);
        else if (a == "--seed" && hasValue) o.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--max-len" && hasValue) o.maxLength = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--dict" && hasValue) o.dictionary = argv[++i];
        else if (a == "--timeout" && hasValue) o.timeout = static_cast<unsigned>(std::atoi(argv[++i]));
        else if (a.rfind("--", 0) == 0) return false;
        else o.seeds.push_back(a);
    }
    return o.runs > 0 && o.maxLength > 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::cerr << "usage: " << argv[0]
                  << " [--runs N] [--seed S] [--max-len BYTES] [--dict FILE] [--timeout SECONDS] SEED...\n";
        return 2;
    }
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(OnDeath);
    std::signal(SIGALRM, OnSignal);
    std::signal(SIGABRT, OnSignal);
    std::signal(SIGSEGV, OnSignal);

    std::vector<Input> pool = ReadSeeds(options.seeds);
    const std::size_t seedCount = pool.size();
    Mutator mutator(options.seed, options.maxLength, ReadDictionary(options.dictionary));
    constexpr std::size_t kPoolCap = 4096;  // mutants kept to mutate further
    const auto start = std::chrono::steady_clock::now();
    for (gRun = 0; gRun < options.runs; ++gRun) {
        // Every seed as it is first, then mutants of seeds and of earlier mutants.
        Input input = gRun < static_cast<long long>(seedCount)
                          ? pool[static_cast<std::size_t>(gRun)]
                          : mutator.Mutate(pool[mutator.Below(pool.size())], pool);
        gCurrent = &input;
        alarm(options.timeout);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
        gCurrent = nullptr;
        if (mutator.Below(64) == 0) {
            if (pool.size() < kPoolCap) pool.push_back(std::move(input));
            else pool[seedCount + mutator.Below(kPoolCap - seedCount)] = std::move(input);
        }
        if ((gRun + 1) % 100000 == 0) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::fprintf(stderr, "fuzz: %lld inputs, %.0f s, %.0f inputs/s\n", gRun + 1, seconds, (gRun + 1) / seconds);
        }
    }
    alarm(0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::fprintf(stderr, "fuzz: done: %lld inputs from %zu seeds in %.0f s, no crash, no timeout\n", options.runs,
                 seedCount, seconds);
    return 0;
}
