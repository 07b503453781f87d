// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include <immintrin.h>

#define SEARCH_KERNEL_TARGET gnu::target("avx2,fma")
#include "SearchDriver.h"

namespace {

// Four candidates a vector, each with its reciprocal; a block of twelve vectors is a turn of the
// wheel of 210, which leaves a seventh fewer candidates than that of 30 for the same work a
// vector. Sixteen registers cannot carry twelve vectors of candidates and twelve of reciprocals:
// the one-step scan carries the reciprocals alone. From 2^27 on each lane's reciprocal is
// carried from block to block, 210 further on, and one Newton step brings it to the new
// candidate: the divider runs only where a scan starts and below 2^27.
//
// A fresh r is correctly rounded, within 2^-53 of 1/d.
//
// A Newton step r + r*(1 - d*r), two fused multiply-adds: if d*r = 1 + e, the exact step gives
// d*r' = 1 - e^2; rounding 1 - d*r costs 2^-53 * |e| and the final sum 2^-53. A carried r is
// within 210/(d - 210) + 2^-40 of 1/d, so from 2^27 on r' is within 1.0001 * (210/d)^2 +
// 1.0001 * 2^-53 of 1/d.
struct Avx2Lanes : LanesCarryingReciprocals<Avx2Lanes> {
    using Doubles = __m256d;
    static constexpr int Width = 4;
    using Wheel = WheelOf210;
    static constexpr int VectorsPerBlock = 12;

    [[SEARCH_KERNEL_TARGET]] static Doubles Reciprocal(Doubles d)
    {
        return _mm256_div_pd(Broadcast(1.0), d);
    }

    [[SEARCH_KERNEL_TARGET]] static Doubles NewtonStep(Doubles d, Doubles r)
    {
        return _mm256_fmadd_pd(r, _mm256_fnmadd_pd(d, r, Broadcast(1.0)), r);
    }

    // value - q*d for q the whole number nearest to value * r after its rounding. With a fresh r,
    // High * r is within 2.01 * 2^-53 of High / d: |High - q*d| <= 2.01 * 2^11 + d/2 < 2^53, and
    // |n - q*d| <= 6164 + d/2.
    [[SEARCH_KERNEL_TARGET]] static Doubles Reduce(Doubles value, Doubles d, Doubles r)
    {
        const Doubles q =
            _mm256_round_pd(_mm256_mul_pd(value, r), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
        return _mm256_fnmadd_pd(q, d, value);
    }

    // The same with value * r below 2^50: adding 1.5 * 2^52 in the multiply-add's one rounding
    // leaves the whole number nearest to the exact value * r, which subtracting it again gives
    // exactly. With r within 1.0001 * ((210/d)^2 + 2^-53) of 1/d, from 2^27 on, High * r is
    // within 2^64 * 1.0001 * ((210/2^27)^2 + 2^-53), 4.517e7, of High / d: |High - q*d| <=
    // 4.517e7 + d/2 < 2^53, and |n - q*d| <= 4.518e7 + d/2, below d/2 + 2^26 <= d. A longer
    // block would need a later start.
    [[SEARCH_KERNEL_TARGET]] static Doubles ReduceSmallQuotient(Doubles value, Doubles d, Doubles r)
    {
        const Doubles shifter = Broadcast(0x1.8p52);
        const Doubles q = _mm256_sub_pd(_mm256_fmadd_pd(value, r, shifter), shifter);
        return _mm256_fnmadd_pd(q, d, value);
    }

    [[SEARCH_KERNEL_TARGET]] static unsigned EqualLanes(Doubles a, Doubles b)
    {
        return _mm256_movemask_pd(_mm256_cmp_pd(a, b, _CMP_EQ_OQ));
    }
};

template <> constexpr std::uint64_t OneStepFrom<Avx2Lanes> = 1 << 27;
template <> constexpr bool CarriesReciprocalsAlone<Avx2Lanes> = true;

} // namespace

constinit const SearchKernel Avx2Kernel{FirstDivisor<Avx2Lanes>, Divides<Avx2Lanes>};
