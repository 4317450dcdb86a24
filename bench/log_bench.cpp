// Cost of a log call that the threshold filters out, and of a line that is written, each
// beside its peer: a bare lookup in the same kind of table, and a bare fprintf+fflush of a
// line of the same length.
#define LOG_MODULE "bench"

#include "Logger.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

std::string scratchFolder()
{
    char folder[] = "/tmp/log-bench-XXXXXX";
    return mkdtemp(folder) ? folder : "/tmp";
}

const std::string kFolder = scratchFolder();

void openLog()
{
    Logger::Initialize(Logger::TYPE_FILE, kFolder + "/bench.log", "", 50, Logger::SCOPE_THREAD);
}

void BM_FilteredCall(benchmark::State& state)
{
    openLog();
    int argument = 0;
    for (auto _ : state) {
        LOG_DEBUG("service_debug", "never written %d", ++argument);
        benchmark::DoNotOptimize(argument);
    }
}
BENCHMARK(BM_FilteredCall);

void BM_PeerTableLookup(benchmark::State& state)
{
    const std::map<std::string, int> table{{"default_component", 4}, {"launcher_debug", 6}};
    for (auto _ : state) {
        const auto found = table.find("service_debug");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_PeerTableLookup);

void BM_WrittenLine(benchmark::State& state)
{
    openLog();
    for (auto _ : state)
        LOG_ERROR("service_debug", "copy '%s' to '%s' done", "/home/u/a", "/home/u/b");
}
BENCHMARK(BM_WrittenLine);

void BM_PeerFprintfFlush(benchmark::State& state)
{
    FILE* file = std::fopen((kFolder + "/peer.log").c_str(), "a");
    for (auto _ : state) {
        std::fprintf(file, "2026-01-01T00:00:00 (%5d:%5d) [ERROR] bench(%d): copy '%s' to '%s' done\n",
                     1234, 5678, 42, "/home/u/a", "/home/u/b");
        std::fflush(file);
    }
    std::fclose(file);
}
BENCHMARK(BM_PeerFprintfFlush);

} // namespace

BENCHMARK_MAIN();
