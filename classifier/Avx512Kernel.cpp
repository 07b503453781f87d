#include "SearchKernels.h"

#include <algorithm>
#include <bit>
#include <immintrin.h>

namespace {

// A vector holds four rounds, the candidates 6k - 1, 6k + 1, ..., 6k + 19; a block holds four
// vectors, enough independent work to keep the floating-point units busy.
constexpr int VectorsPerBlock = 4;
constexpr std::uint64_t VectorSpan = 24;
constexpr std::uint64_t BlockSpan = VectorSpan * VectorsPerBlock;

// Where a single reduction step becomes exact (see DivisorLanes).
constexpr std::uint64_t OneStepFrom = 1 << 14;
constexpr std::uint64_t LowBits = (1 << 11) - 1;

constexpr int RoundToNearest = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;

// The zero-masked forms with every lane selected: GCC 12's unmasked forms start from an
// undefined vector and trip -Wmaybe-uninitialized.
constexpr __mmask8 AllLanes = 0xFF;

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
    __m512d High;
    __m512d Low;
    __m512d NegatedLow;
};

[[gnu::target("avx512f")]] Dividend SplitDividend(std::uint64_t n)
{
    const double low = ToDouble(n & LowBits);
    return {_mm512_set1_pd(static_cast<double>(n & ~LowBits)), _mm512_set1_pd(low),
            _mm512_set1_pd(-low)};
}

// Within 1.13 * 2^-53 of 1/d: two Newton steps from the 14-bit estimate.
[[gnu::target("avx512f")]] __m512d Reciprocal(__m512d d)
{
    const __m512d one = _mm512_set1_pd(1.0);
    __m512d r = _mm512_maskz_rcp14_pd(AllLanes, d);
    r = _mm512_fmadd_pd(r, _mm512_fnmadd_pd(d, r, one), r);
    r = _mm512_fmadd_pd(r, _mm512_fnmadd_pd(d, r, one), r);
    return r;
}

// value - q*d for q the whole number nearest to value * r, in one rounding.
[[gnu::target("avx512f")]] __m512d Reduce(__m512d value, __m512d d, __m512d r)
{
    const __m512d q = _mm512_maskz_roundscale_pd(AllLanes, _mm512_mul_pd(value, r), RoundToNearest);
    return _mm512_fnmadd_pd(q, d, value);
}

// The lanes of d that divide n, one bit each.
//
// Exact for every n < 2^64 and every d from 5 to 2^33. The product High * r is within
// 2.14 * 2^-53 of High / d, so |High - q*d| <= 2.14 * 2^11 + d/2 < 2^53: a whole number the
// fused multiply-add gives exactly. Then |n - q*d| <= 6430 + d/2, below d from 2^14 on, so d
// divides n just when High - q*d = -Low. Below 2^14 the small exact remainder High - q*d + Low
// goes through a second step, which leaves less than d/2 + 1 and so 0 just when d divides n.
template <bool TwoSteps>
[[gnu::target("avx512f")]] __mmask8 DivisorLanes(const Dividend& n, __m512d d)
{
    const __m512d r = Reciprocal(d);
    const __m512d remainder = Reduce(n.High, d, r);
    if constexpr (TwoSteps) {
        const __m512d small = Reduce(_mm512_add_pd(remainder, n.Low), d, r);
        return _mm512_cmp_pd_mask(small, _mm512_setzero_pd(), _CMP_EQ_OQ);
    } else {
        return _mm512_cmp_pd_mask(remainder, n.NegatedLow, _CMP_EQ_OQ);
    }
}

// Tests whole blocks from blockFirst (the block's first candidate) while it is below
// stopBefore; returns the first divisor met, or 0, leaving blockFirst at the next block.
template <bool TwoSteps>
[[gnu::target("avx512f")]] std::uint64_t ScanBlocks(const Dividend& n, std::uint64_t& blockFirst,
                                                    std::uint64_t stopBefore)
{
    const __m512d first = _mm512_add_pd(_mm512_set1_pd(ToDouble(blockFirst)),
                                        _mm512_setr_pd(0, 2, 6, 8, 12, 14, 18, 20));
    __m512d candidates[VectorsPerBlock];
#pragma GCC unroll 8
    for (int v = 0; v < VectorsPerBlock; ++v) {
        candidates[v] = _mm512_add_pd(first, _mm512_set1_pd(ToDouble(VectorSpan * v)));
    }
    const __m512d blockSpan = _mm512_set1_pd(ToDouble(BlockSpan));
    for (; blockFirst < stopBefore; blockFirst += BlockSpan) {
        __mmask8 lanes[VectorsPerBlock];
        __mmask8 any = 0;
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
            candidates[v] = _mm512_add_pd(candidates[v], blockSpan);
        }
    }
    return 0;
}

} // namespace

[[gnu::target("avx512f")]] std::uint64_t FirstDivisorAvx512(std::uint64_t n,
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

[[gnu::target("avx512f")]] bool DividesAvx512(std::uint64_t n, std::uint64_t d)
{
    const Dividend dividend = SplitDividend(n);
    const __m512d divisor = _mm512_set1_pd(ToDouble(d));
    const __mmask8 lanes = d < OneStepFrom ? DivisorLanes<true>(dividend, divisor)
                                           : DivisorLanes<false>(dividend, divisor);
    return lanes != 0;
}
