#include "SearchKernels.h"

#include <algorithm>
#include <array>

namespace {

// A block is four rounds; the lanes are its candidates in rising order.
constexpr std::array<std::uint64_t, 8> LaneDistances{0, 2, 6, 8, 12, 14, 18, 20};
constexpr std::uint64_t BlockSpan = 24;

// Where a single division step becomes exact (see Divides).
constexpr std::uint64_t OneStepFrom = 1 << 14;

struct Dividend {
    std::uint64_t Value;
    double Rounded;
};

double ToDouble(std::uint64_t d)
{
    return static_cast<double>(static_cast<std::int64_t>(d));
}

// Rounded is within 2^10 of n and Rounded / d is correctly rounded, so its truncation q leaves
// n - q*d in [-3072, d + 3072) for every n < 2^64 and d < 2^34; the wrapping 64-bit arithmetic
// gives that value exactly. From 2^14 on, 0 and d are the only multiples of d in that range.
// Below, s = n - q*d is small: a double holds it exactly, and when d divides s the correctly
// rounded s / d is the exact quotient, so the second step leaves 0 just then.
template <bool TwoSteps> bool Divides(const Dividend& n, std::uint64_t d)
{
    const double divisor = ToDouble(d);
    const auto q = static_cast<std::uint64_t>(static_cast<std::int64_t>(n.Rounded / divisor));
    const std::uint64_t remainder = n.Value - q * d;
    if constexpr (TwoSteps) {
        const auto s = static_cast<std::int64_t>(remainder);
        const auto q2 = static_cast<std::int64_t>(static_cast<double>(s) / divisor);
        return s - q2 * static_cast<std::int64_t>(d) == 0;
    } else {
        return remainder == 0 || remainder == d;
    }
}

// Tests whole blocks from blockFirst (the block's first candidate) while it is below
// stopBefore; returns the first divisor met, or 0, leaving blockFirst at the next block.
template <bool TwoSteps>
std::uint64_t ScanBlocks(const Dividend& n, std::uint64_t& blockFirst, std::uint64_t stopBefore)
{
    for (; blockFirst < stopBefore; blockFirst += BlockSpan) {
        std::array<bool, LaneDistances.size()> divides{};
        bool any = false;
        for (std::size_t lane = 0; lane < LaneDistances.size(); ++lane) {
            divides[lane] = Divides<TwoSteps>(n, blockFirst + LaneDistances[lane]);
            any |= divides[lane];
        }
        if (any) {
            const auto lane = std::find(divides.begin(), divides.end(), true) - divides.begin();
            return blockFirst + LaneDistances[lane];
        }
    }
    return 0;
}

} // namespace

std::uint64_t FirstDivisorPortable(std::uint64_t n, std::uint64_t lastCandidate)
{
    const Dividend dividend{n, static_cast<double>(n)};
    std::uint64_t blockFirst = 5;
    std::uint64_t divisor =
        ScanBlocks<true>(dividend, blockFirst, std::min(OneStepFrom, lastCandidate + 1));
    if (divisor == 0) {
        divisor = ScanBlocks<false>(dividend, blockFirst, lastCandidate + 1);
    }
    return divisor <= lastCandidate ? divisor : 0;
}

bool DividesPortable(std::uint64_t n, std::uint64_t d)
{
    const Dividend dividend{n, static_cast<double>(n)};
    return d < OneStepFrom ? Divides<true>(dividend, d) : Divides<false>(dividend, d);
}
