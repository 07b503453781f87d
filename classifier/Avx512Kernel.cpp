// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include <immintrin.h>

#define SEARCH_KERNEL_TARGET gnu::target("avx512f")
#include "SearchDriver.h"

namespace {

// Eight candidates a vector, each with its reciprocal; a block of six is a turn of the wheel of
// 210. From 2^27 on each lane's reciprocal is carried from block to block, 210 further on, and
// one Newton step brings it to the new candidate; below, and where a scan starts, it is worked
// out afresh.
//
// A Newton step r + r*(1 - d*r), two fused multiply-adds: if d*r = 1 + e, the exact step gives
// d*r' = 1 - e^2; rounding 1 - d*r costs 2^-53 * |e| and the final sum 2^-53. A fresh r takes two
// steps from the 14-bit estimate: within 1.13 * 2^-53 of 1/d. A carried r is within
// 210/(d - 210) + 2^-40 of 1/d, so from 2^27 on r' is within 1.0001 * (210/d)^2 +
// 1.0001 * 2^-53 of 1/d.
struct Avx512Lanes : LanesCarryingReciprocals<Avx512Lanes> {
    using Doubles = __m512d;
    static constexpr int Width = 8;
    using Wheel = WheelOf210;
    static constexpr int VectorsPerBlock = 6;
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

    // value - q*d for q the whole number nearest to value * r after its rounding. With a fresh r,
    // High * r is within 2.14 * 2^-53 of High / d: |High - q*d| <= 2.14 * 2^11 + d/2 < 2^53, and
    // |n - q*d| <= 6430 + d/2.
    [[SEARCH_KERNEL_TARGET]] static Doubles Reduce(Doubles value, Doubles d, Doubles r)
    {
        const Doubles q =
            _mm512_maskz_roundscale_pd(AllLanes, _mm512_mul_pd(value, r), RoundToNearest);
        return _mm512_fnmadd_pd(q, d, value);
    }

    // The same with value * r below 2^50: adding 1.5 * 2^52 in the multiply-add's one rounding
    // leaves the whole number nearest to the exact value * r, which subtracting it again gives
    // exactly. With r within 1.0001 * ((210/d)^2 + 2^-53) of 1/d, from 2^27 on, High * r is
    // within 2^64 * 1.0001 * ((210/2^27)^2 + 2^-53), 4.517e7, of High / d: |High - q*d| <=
    // 4.517e7 + d/2 < 2^53, and |n - q*d| <= 4.518e7 + d/2, below d/2 + 2^26 <= d. A fresh r
    // gives less.
    [[SEARCH_KERNEL_TARGET]] static Doubles ReduceSmallQuotient(Doubles value, Doubles d, Doubles r)
    {
        const Doubles shifter = Broadcast(0x1.8p52);
        const Doubles q = _mm512_sub_pd(_mm512_fmadd_pd(value, r, shifter), shifter);
        return _mm512_fnmadd_pd(q, d, value);
    }

    [[SEARCH_KERNEL_TARGET]] static unsigned EqualLanes(Doubles a, Doubles b)
    {
        return _mm512_cmp_pd_mask(a, b, _CMP_EQ_OQ);
    }
};

template <> constexpr std::uint64_t OneStepFrom<Avx512Lanes> = 1 << 27;

} // namespace

constinit const SearchKernel Avx512Kernel{FirstDivisor<Avx512Lanes>, Divides<Avx512Lanes>};
