// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include <immintrin.h>

#define SEARCH_KERNEL_TARGET gnu::target("avx512f")
#include "SearchDriver.h"

namespace {

// Eight candidates, four rounds, a vector.
struct Avx512Lanes : LanesOfDoubles<Avx512Lanes> {
    using Doubles = __m512d;
    using Vector = Doubles;
    static constexpr int Width = 8;
    static constexpr int RoundToNearest = _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC;
    // The zero-masked forms with every lane selected: GCC 12's unmasked forms start from an
    // undefined vector and trip -Wmaybe-uninitialized.
    static constexpr __mmask8 AllLanes = 0xFF;

    // Two Newton steps from the 14-bit estimate leave r within 1.13 * 2^-53 of 1/d, so High * r is
    // within 2.14 * 2^-53 of High / d: |High - q*d| <= 2.14 * 2^11 + d/2 < 2^53, and
    // |n - q*d| <= 6430 + d/2.
    [[SEARCH_KERNEL_TARGET]] static Vector Reciprocal(Vector d)
    {
        const Vector one = Broadcast(1.0);
        Vector r = _mm512_maskz_rcp14_pd(AllLanes, d);
        r = _mm512_fmadd_pd(r, _mm512_fnmadd_pd(d, r, one), r);
        return _mm512_fmadd_pd(r, _mm512_fnmadd_pd(d, r, one), r);
    }

    // value - q*d for q the whole number nearest to value * r, in one rounding.
    [[SEARCH_KERNEL_TARGET]] static Vector Reduce(Vector value, Vector d, Vector r)
    {
        const Vector q =
            _mm512_maskz_roundscale_pd(AllLanes, _mm512_mul_pd(value, r), RoundToNearest);
        return _mm512_fnmadd_pd(q, d, value);
    }

    [[SEARCH_KERNEL_TARGET]] static unsigned EqualLanes(Vector a, Vector b)
    {
        return _mm512_cmp_pd_mask(a, b, _CMP_EQ_OQ);
    }
};

} // namespace

constinit const SearchKernel Avx512Kernel{FirstDivisor<Avx512Lanes>, Divides<Avx512Lanes>};
