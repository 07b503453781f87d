// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include <immintrin.h>

#define SEARCH_KERNEL_TARGET gnu::target("avx512f")
#include "SearchDriver.h"

namespace {

// Eight candidates a vector, each with its reciprocal; a block of six is a turn of the wheel of
// 210. The one-step scan carries the reciprocals alone, each scaled by 210, s = 210/d nearly,
// and works out each block's candidates from its first. From 2^27 on each lane's is carried from
// block to block, 210 further on, and brought to the new candidate by one Newton step; from 2^28
// on by a Newton step every eighth block and the series step, one fused multiply-add, in between.
// Below 2^27, and where a scan starts, the reciprocals are worked out afresh.
//
// A Newton step r + r*(1 - d*r), two fused multiply-adds: if d*r = 1 + e, the exact step gives
// d*r' = 1 - e^2; rounding 1 - d*r costs 2^-53 * |e| and the final sum 2^-53. A fresh r takes two
// steps from the 14-bit estimate: within 1.13 * 2^-53 of 1/d, and a fresh s = 210 * r within
// 2.14 * 2^-53 of 210/d (relative errors, here and below).
struct Avx512Lanes : LanesCarryingReciprocals<Avx512Lanes> {
    using Doubles = __m512d;
    static constexpr int Width = 8;
    using Wheel = WheelOf210;
    static constexpr int VectorsPerBlock = 6;
    static constexpr double ReciprocalScale = 210;
    static constexpr int RoundToNearest = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
    // The zero-masked forms with every lane selected: GCC 12's unmasked forms start from an
    // undefined vector and trip -Wmaybe-uninitialized.
    static constexpr __mmask8 AllLanes = 0xFF;

    [[SEARCH_KERNEL_TARGET]] static Doubles NewtonStep(Doubles d, Doubles r)
    {
        return _mm512_fmadd_pd(r, _mm512_fnmadd_pd(d, r, Broadcast(1.0)), r);
    }

    [[SEARCH_KERNEL_TARGET]] static Doubles Reciprocal(Doubles d)
    {
        return NewtonStep(d, NewtonStep(d, _mm512_maskz_rcp14_pd(AllLanes, d)));
    }

    // The Newton step on s, with r = s/210, three operations: rounding 1/210 and s/210 adds
    // 2 * 2^-53 to e. A carried s is within 210/(d - 210) + 2^-40 of 210/d, so from 2^27 on s'
    // is within 1.0001 * (210/d)^2 + 3.0001 * 2^-53 of it.
    [[SEARCH_KERNEL_TARGET]] static Doubles ScaledNewtonStep(Doubles d, Doubles s)
    {
        const Doubles r = _mm512_mul_pd(s, Broadcast(1.0 / ReciprocalScale));
        return _mm512_fmadd_pd(s, _mm512_fnmadd_pd(d, r, Broadcast(1.0)), s);
    }

    // s - s^2 in one rounding, for s within e of 210/(d - 210): within e * (1 - 210/d) +
    // (210/d)^2 + 1.0001 * 2^-53 of 210/d. The terms of (210/d)^2 all have one sign, so the error
    // grows by that much each block until a Newton step takes it back.
    [[SEARCH_KERNEL_TARGET]] static Doubles SeriesStep(Doubles s)
    {
        return _mm512_fnmadd_pd(s, s, s);
    }

    // value - q*d for q the whole number nearest to value * r after its rounding. With a fresh r,
    // High * r is within 2.14 * 2^-53 of High / d: |High - q*d| <= 2.14 * 2^11 + d/2 < 2^53, and
    // |n - q*d| <= 6430 + d/2.
    [[SEARCH_KERNEL_TARGET]] static Doubles Reduce(Doubles value, Doubles d, Doubles r)
    {
        const Doubles q =
            _mm512_maskz_roundscale_pd(AllLanes, _mm512_mul_pd(value, r), RoundToNearest);
        return _mm512_fnmadd_pd(q, d, value);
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
    // A fresh s gives less.
    [[SEARCH_KERNEL_TARGET]] static Doubles ReduceSmallQuotient(Doubles value, Doubles scaledValue,
                                                                Doubles d, Doubles s)
    {
        const Doubles shifter = Broadcast(0x1.8p52);
        const Doubles q = _mm512_sub_pd(_mm512_fmadd_pd(scaledValue, s, shifter), shifter);
        return _mm512_fnmadd_pd(q, d, value);
    }

    [[SEARCH_KERNEL_TARGET]] static unsigned EqualLanes(Doubles a, Doubles b)
    {
        return _mm512_cmp_pd_mask(a, b, _CMP_EQ_OQ);
    }
};

template <> constexpr std::uint64_t OneStepFrom<Avx512Lanes> = 1 << 27;
template <> constexpr bool CarriesReciprocalsAlone<Avx512Lanes> = true;
template <> constexpr std::uint64_t SeriesFrom<Avx512Lanes> = 1 << 28;
template <> constexpr int NewtonEvery<Avx512Lanes> = 8;

} // namespace

constinit const SearchKernel Avx512Kernel{FirstDivisor<Avx512Lanes>, Divides<Avx512Lanes>};
