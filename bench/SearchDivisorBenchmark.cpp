// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// Times the reference search and every search path this processor supports, per candidate
// 6k - 1 or 6k + 1, in nanoseconds and in cycles of a clock taken from a chain of dependent
// additions, and each path's speed-up over the reference. Candidates are counted as the plain
// 6k +- 1 loop tries them whatever a path skips, so that the figures compare across paths.
#include "SearchDivisorReference.h"
#include "SearchPath.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <ctime>
#include <map>
#include <string>

namespace {

struct Input {
    const char* Name;
    ExtendedReal X;
};

const Input Inputs[] = {
    // Quick enough for the smoke test.
    {"PrimeNear10To12", 1000000000039},
    {"PrimeNear10To18", 1000000000000000003},
    {"SquareOfLargestPrimeBelow2To32", std::uint64_t{4294967291} * 4294967291},
    {"LargestPrimeBelow2To64", 18446744073709551557u},
};

// The candidates the plain loop tries: two a round, up to the round of the first factor or all
// the rounds the bound lets run.
double CandidatesTried(ExtendedReal x, bool isPrime, ExtendedReal firstFactor)
{
    const ExtendedReal lastCandidate =
        isPrime ? static_cast<ExtendedReal>(LastCandidate(static_cast<std::uint64_t>(x)))
                : firstFactor;
    return 2 * static_cast<double>(static_cast<std::uint64_t>(Truncate((lastCandidate + 1) / 6)));
}

// The time this thread has run, so that time other programs take the core from it is not
// counted: the machines we measure on are shared.
double ThreadNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Cycles per nanosecond, from a chain of dependent integer additions: each waits for the one
// before, and an addition takes one cycle on every processor we run on, so the chain runs at one
// a cycle. The machines we measure on give no cycle counter.
double AdditionsPerNanosecond()
{
    constexpr int AdditionsPerPass = 100;
    constexpr int Passes = 100'000;
    std::uint64_t sum = 0;
    std::uint64_t step = 1;
    benchmark::DoNotOptimize(step);
    const double start = ThreadNanoseconds();
    for (int pass = 0; pass < Passes; ++pass) {
#pragma GCC unroll 100
        for (int i = 0; i < AdditionsPerPass; ++i) {
            sum += step;
            // An empty statement that may change sum: the compiler can neither merge the
            // additions nor take them out of the chain.
            asm volatile("" : "+r"(sum));
        }
    }
    const double elapsed = ThreadNanoseconds() - start;
    benchmark::DoNotOptimize(sum);
    return AdditionsPerPass * static_cast<double>(Passes) / elapsed;
}

// The fastest of a few chains: other work on the machine only slows a chain down.
double GigahertzFromAdditions()
{
    double fastest = 0;
    for (int chain = 0; chain < 3; ++chain) {
        fastest = std::max(fastest, AdditionsPerNanosecond());
    }
    return fastest;
}

// Nanoseconds per candidate of the reference, by input, for the speed-up of the paths after it.
std::map<std::string, double>& ReferenceNanosecondsPerCandidate()
{
    static std::map<std::string, double> byInput;
    return byInput;
}

template <typename Search>
double TimeSearch(benchmark::State& state, const Input& input, Search search)
{
    const double clockBefore = GigahertzFromAdditions();
    ExtendedReal firstFactor = 0;
    bool isPrime = false;
    const double start = ThreadNanoseconds();
    for (auto _ : state) {
        isPrime = search(input.X, firstFactor);
        benchmark::DoNotOptimize(firstFactor);
    }
    const double elapsed = ThreadNanoseconds() - start;
    const double gigahertz = std::max(clockBefore, GigahertzFromAdditions());
    const double candidates = CandidatesTried(input.X, isPrime, firstFactor);
    const double nanosecondsPerCandidate =
        elapsed / static_cast<double>(state.iterations()) / candidates;
    state.counters["candidates"] = candidates;
    state.counters["ns_per_candidate"] = nanosecondsPerCandidate;
    state.counters["cycles_per_candidate"] = nanosecondsPerCandidate * gigahertz;
    state.counters["GHz"] = gigahertz;
    return nanosecondsPerCandidate;
}

void RunReference(benchmark::State& state, const Input& input)
{
    ReferenceNanosecondsPerCandidate()[input.Name] =
        TimeSearch(state, input, SearchDivisorReference);
    // Every run names the same counters, as the CSV output asks.
    state.counters["speedup"] = 1;
}

void RunPath(benchmark::State& state, SearchPath path, const Input& input)
{
    const double nanosecondsPerCandidate =
        TimeSearch(state, input, [path](ExtendedReal x, ExtendedReal& firstFactor) {
            return SearchDivisorOnPath(path, x, firstFactor);
        });
    // 0 where the reference has not yet run on this input: runs may come in any order.
    const auto& reference = ReferenceNanosecondsPerCandidate();
    const auto found = reference.find(input.Name);
    state.counters["speedup"] =
        found != reference.end() ? found->second / nanosecondsPerCandidate : 0;
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    for (const Input& input : Inputs) {
        const std::string prefix = std::string(input.Name) + "/";
        benchmark::RegisterBenchmark((prefix + "Reference").c_str(), RunReference, input)
            ->Unit(benchmark::kMillisecond);
        for (SearchPath path : AllSearchPaths) {
            if (IsSearchPathSupported(path)) {
                benchmark::RegisterBenchmark((prefix + SearchPathName(path)).c_str(), RunPath, path,
                                             input)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
