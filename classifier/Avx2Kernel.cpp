// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include <immintrin.h>

#define SEARCH_KERNEL_TARGET gnu::target("avx2,fma")
#include "SearchDriver.h"

namespace {

// Four candidates a vector, each with its reciprocal; a block of twelve vectors is a turn of the
// wheel of 210, which leaves a seventh fewer candidates than that of 30 for the same work a
// vector. Sixteen registers cannot carry twelve vectors of candidates and twelve of reciprocals:
// the one-step scan carries the reciprocals alone, each scaled by 210, s = 210/d nearly. From
// 2^27 on each lane's is carried from block to block, 210 further on, and brought to the new
// candidate by one Newton step; from 2^28 on by a Newton step every eighth block and the series
// step, one fused multiply-add, in between. The divider runs only where a scan starts and below
// 2^27.
//
// A fresh r is correctly rounded, within 2^-53 of 1/d, and a fresh s = 210 * r within
// 2.0001 * 2^-53 of 210/d (relative errors, here and below).
struct Avx2Lanes : LanesCarryingReciprocals<Avx2Lanes> {
    using Doubles = __m256d;
    static constexpr int Width = 4;
    using Wheel = WheelOf210;
    static constexpr int VectorsPerBlock = 12;
    static constexpr double ReciprocalScale = 210;

    [[SEARCH_KERNEL_TARGET]] static Doubles Reciprocal(Doubles d)
    {
        return _mm256_div_pd(Broadcast(1.0), d);
    }

    // A Newton step s + s*(1 - d*r) for r = s/210, three operations: if d*r = 1 + e, the exact
    // step gives 1 - e^2 times 210/d. Rounding 1/210 and s/210 adds 2 * 2^-53 to e, rounding
    // 1 - d*r costs 2^-53 * |e| and the final sum 2^-53. A carried s is within 210/(d - 210) +
    // 2^-40 of 210/d, so from 2^27 on s' is within 1.0001 * (210/d)^2 + 3.0001 * 2^-53 of it.
    [[SEARCH_KERNEL_TARGET]] static Doubles ScaledNewtonStep(Doubles d, Doubles s)
    {
        const Doubles r = _mm256_mul_pd(s, Broadcast(1.0 / ReciprocalScale));
        return _mm256_fmadd_pd(s, _mm256_fnmadd_pd(d, r, Broadcast(1.0)), s);
    }

    // s - s^2 in one rounding, for s within e of 210/(d - 210): within e * (1 - 210/d) +
    // (210/d)^2 + 1.0001 * 2^-53 of 210/d. The terms of (210/d)^2 all have one sign, so the error
    // grows by that much each block until a Newton step takes it back.
    [[SEARCH_KERNEL_TARGET]] static Doubles SeriesStep(Doubles s)
    {
        return _mm256_fnmadd_pd(s, s, s);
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

    // The same with q from scaledValue * s, High/210 rounded and s, below 2^50: adding 1.5 * 2^52
    // in the multiply-add's one rounding leaves the whole number nearest to the exact product,
    // which subtracting it again gives exactly. If s is within e of 210/d, the product is
    // within 2^64 * (e + 1.0001 * 2^-53) / d of High / d, and |High - q*d| <= 2^64 * e + 2049 +
    // d/2 < 2^53, |n - q*d| <= 2^64 * e + 4096 + d/2, below d while 2^64 * e + 4096 < d/2:
    //
    //   from   a Newton step        e at most                          2^64 * e + 4096   d/2
    //   2^27   every block          1.0001 * (210/2^27)^2 + 3.0001 * 2^-53     4.517e7   6.711e7
    //   2^28   every eighth block   8.0008 * (210/2^28)^2 + 10.001 * 2^-53     9.037e7   1.342e8
    //
    // A longer block would need later starts.
    [[SEARCH_KERNEL_TARGET]] static Doubles ReduceSmallQuotient(Doubles value, Doubles scaledValue,
                                                                Doubles d, Doubles s)
    {
        const Doubles shifter = Broadcast(0x1.8p52);
        const Doubles q = _mm256_sub_pd(_mm256_fmadd_pd(scaledValue, s, shifter), shifter);
        return _mm256_fnmadd_pd(q, d, value);
    }

    [[SEARCH_KERNEL_TARGET]] static unsigned EqualLanes(Doubles a, Doubles b)
    {
        return _mm256_movemask_pd(_mm256_cmp_pd(a, b, _CMP_EQ_OQ));
    }
};

template <> constexpr std::uint64_t OneStepFrom<Avx2Lanes> = 1 << 27;
template <> constexpr bool CarriesReciprocalsAlone<Avx2Lanes> = true;
template <> constexpr std::uint64_t SeriesFrom<Avx2Lanes> = 1 << 28;
template <> constexpr int NewtonEvery<Avx2Lanes> = 8;

} // namespace

constinit const SearchKernel Avx2Kernel{FirstDivisor<Avx2Lanes>, Divides<Avx2Lanes>};
