// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// Times the reference search and every search path this processor supports, per round of the
// trial division (two candidates), and each path's speed-up over the reference.
#include "SearchDivisorReference.h"
#include "SearchPath.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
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

// The rounds the search ran: up to the round of the first factor, or all those the bound lets run.
double RoundsRun(ExtendedReal x, bool isPrime, ExtendedReal firstFactor)
{
    const ExtendedReal lastCandidate =
        isPrime ? static_cast<ExtendedReal>(LastCandidate(static_cast<std::uint64_t>(x)))
                : firstFactor;
    return static_cast<double>(static_cast<std::uint64_t>(Truncate((lastCandidate + 1) / 6)));
}

// Nanoseconds per round of the reference, by input, for the speed-up of the paths after it.
std::map<std::string, double>& ReferenceNanosecondsPerRound()
{
    static std::map<std::string, double> byInput;
    return byInput;
}

template <typename Search>
double TimeSearch(benchmark::State& state, const Input& input, Search search)
{
    ExtendedReal firstFactor = 0;
    bool isPrime = false;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        isPrime = search(input.X, firstFactor);
        benchmark::DoNotOptimize(firstFactor);
    }
    const std::chrono::duration<double, std::nano> elapsed =
        std::chrono::steady_clock::now() - start;
    const double nanosecondsPerRound = elapsed.count() / static_cast<double>(state.iterations()) /
                                       RoundsRun(input.X, isPrime, firstFactor);
    state.counters["ns_per_round"] = nanosecondsPerRound;
    return nanosecondsPerRound;
}

void RunReference(benchmark::State& state, const Input& input)
{
    ReferenceNanosecondsPerRound()[input.Name] = TimeSearch(state, input, SearchDivisorReference);
}

void RunPath(benchmark::State& state, SearchPath path, const Input& input)
{
    const double nanosecondsPerRound =
        TimeSearch(state, input, [path](ExtendedReal x, ExtendedReal& firstFactor) {
            return SearchDivisorOnPath(path, x, firstFactor);
        });
    const auto& reference = ReferenceNanosecondsPerRound();
    if (const auto found = reference.find(input.Name); found != reference.end()) {
        state.counters["speedup"] = found->second / nanosecondsPerRound;
    }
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
