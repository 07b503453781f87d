// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include <immintrin.h>

#define SEARCH_KERNEL_TARGET gnu::target("avx2,fma")
#include "SearchDriver.h"

namespace {

// Four candidates, two rounds, a vector.
struct Avx2Lanes : LanesOfDoubles<Avx2Lanes> {
    using Doubles = __m256d;
    using Vector = Doubles;
    static constexpr int Width = 4;

    // value - q*d for q the whole number nearest to value * r, in one rounding.
    [[SEARCH_KERNEL_TARGET]] static Vector Reduce(Vector value, Vector d, Vector r)
    {
        const Vector q =
            _mm256_round_pd(_mm256_mul_pd(value, r), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
        return _mm256_fnmadd_pd(q, d, value);
    }

    // Correctly rounded, so High * r is within 2.01 * 2^-53 of High / d: |High - q*d| <=
    // 2.01 * 2^11 + d/2 < 2^53, and |n - q*d| <= 6164 + d/2.
    [[SEARCH_KERNEL_TARGET]] static Vector Reciprocal(Vector d)
    {
        return _mm256_div_pd(Broadcast(1.0), d);
    }

    [[SEARCH_KERNEL_TARGET]] static unsigned EqualLanes(Vector a, Vector b)
    {
        return _mm256_movemask_pd(_mm256_cmp_pd(a, b, _CMP_EQ_OQ));
    }
};

} // namespace

constinit const SearchKernel Avx2Kernel{FirstDivisor<Avx2Lanes>, Divides<Avx2Lanes>};
