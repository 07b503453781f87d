#include "SearchKernels.h"

#include <algorithm>
#include <bit>
#include <immintrin.h>

namespace {

// A vector holds two rounds, the candidates 6k - 1, 6k + 1, 6k + 5 and 6k + 7; a block holds
// four vectors, enough independent work to keep the floating-point units busy.
constexpr int VectorsPerBlock = 4;
constexpr std::uint64_t VectorSpan = 12;
constexpr std::uint64_t BlockSpan = VectorSpan * VectorsPerBlock;

// Where a single reduction step becomes exact (see DivisorLanes).
constexpr std::uint64_t OneStepFrom = 1 << 14;
constexpr std::uint64_t LowBits = (1 << 11) - 1;

constexpr int RoundToNearest = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;

std::uint64_t LaneDistance(int lane)
{
    return 6 * (lane / 2) + 2 * (lane % 2);
}

double ToDouble(std::uint64_t value)
{
    return static_cast<double>(static_cast<std::int64_t>(value));
}

// n = High + Low. High keeps the bits from 2^11 up, at most 53 of them, so a double holds it.
struct Dividend {
    __m256d High;
    __m256d Low;
    __m256d NegatedLow;
};

[[gnu::target("avx2,fma")]] Dividend SplitDividend(std::uint64_t n)
{
    const double low = ToDouble(n & LowBits);
    return {_mm256_set1_pd(static_cast<double>(n & ~LowBits)), _mm256_set1_pd(low),
            _mm256_set1_pd(-low)};
}

// value - q*d for q the whole number nearest to value * r, in one rounding.
[[gnu::target("avx2,fma")]] __m256d Reduce(__m256d value, __m256d d, __m256d r)
{
    const __m256d q = _mm256_round_pd(_mm256_mul_pd(value, r), RoundToNearest);
    return _mm256_fnmadd_pd(q, d, value);
}

// The lanes of d that divide n, one bit each.
//
// Exact for every n < 2^64 and every d from 5 to 2^33. With r = 1/d correctly rounded, High * r
// is within 2.01 * 2^-53 of High / d, so |High - q*d| <= 2.01 * 2^11 + d/2 < 2^53: a whole
// number the fused multiply-add gives exactly. Then |n - q*d| <= 6164 + d/2, below d from 2^14
// on, so d divides n just when High - q*d = -Low. Below 2^14 the small exact remainder
// High - q*d + Low goes through a second step, which leaves less than d/2 + 1 and so 0 just
// when d divides n.
template <bool TwoSteps> [[gnu::target("avx2,fma")]] int DivisorLanes(const Dividend& n, __m256d d)
{
    const __m256d r = _mm256_div_pd(_mm256_set1_pd(1.0), d);
    const __m256d remainder = Reduce(n.High, d, r);
    if constexpr (TwoSteps) {
        const __m256d small = Reduce(_mm256_add_pd(remainder, n.Low), d, r);
        return _mm256_movemask_pd(_mm256_cmp_pd(small, _mm256_setzero_pd(), _CMP_EQ_OQ));
    } else {
        return _mm256_movemask_pd(_mm256_cmp_pd(remainder, n.NegatedLow, _CMP_EQ_OQ));
    }
}

// Tests whole blocks from blockFirst (the block's first candidate) while it is below
// stopBefore; returns the first divisor met, or 0, leaving blockFirst at the next block.
template <bool TwoSteps>
[[gnu::target("avx2,fma")]] std::uint64_t ScanBlocks(const Dividend& n, std::uint64_t& blockFirst,
                                                     std::uint64_t stopBefore)
{
    const __m256d first =
        _mm256_add_pd(_mm256_set1_pd(ToDouble(blockFirst)), _mm256_setr_pd(0, 2, 6, 8));
    __m256d candidates[VectorsPerBlock];
#pragma GCC unroll 8
    for (int v = 0; v < VectorsPerBlock; ++v) {
        candidates[v] = _mm256_add_pd(first, _mm256_set1_pd(ToDouble(VectorSpan * v)));
    }
    const __m256d blockSpan = _mm256_set1_pd(ToDouble(BlockSpan));
    for (; blockFirst < stopBefore; blockFirst += BlockSpan) {
        int lanes[VectorsPerBlock];
        int any = 0;
#pragma GCC unroll 8
        for (int v = 0; v < VectorsPerBlock; ++v) {
            lanes[v] = DivisorLanes<TwoSteps>(n, candidates[v]);
            any |= lanes[v];
        }
        if (any != 0) {
            int v = 0;
            while (lanes[v] == 0) {
                ++v;
            }
            const int lane = std::countr_zero(static_cast<unsigned>(lanes[v]));
            return blockFirst + VectorSpan * v + LaneDistance(lane);
        }
#pragma GCC unroll 8
        for (int v = 0; v < VectorsPerBlock; ++v) {
            candidates[v] = _mm256_add_pd(candidates[v], blockSpan);
        }
    }
    return 0;
}

} // namespace

[[gnu::target("avx2,fma")]] std::uint64_t FirstDivisorAvx2(std::uint64_t n,
                                                           std::uint64_t lastCandidate)
{
    const Dividend dividend = SplitDividend(n);
    std::uint64_t blockFirst = 5;
    std::uint64_t divisor =
        ScanBlocks<true>(dividend, blockFirst, std::min(OneStepFrom, lastCandidate + 1));
    if (divisor == 0) {
        divisor = ScanBlocks<false>(dividend, blockFirst, lastCandidate + 1);
    }
    return divisor <= lastCandidate ? divisor : 0;
}

[[gnu::target("avx2,fma")]] bool DividesAvx2(std::uint64_t n, std::uint64_t d)
{
    const Dividend dividend = SplitDividend(n);
    const __m256d divisor = _mm256_set1_pd(ToDouble(d));
    const int lanes = d < OneStepFrom ? DivisorLanes<true>(dividend, divisor)
                                      : DivisorLanes<false>(dividend, divisor);
    return lanes != 0;
}
