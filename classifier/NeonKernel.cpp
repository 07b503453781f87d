// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include <arm_neon.h>

// Advanced SIMD is part of every arm64 processor: the kernel needs no target of its own.
#define SEARCH_KERNEL_TARGET
#include "SearchDriver.h"

namespace {

// Two candidates, one round, a vector.
struct NeonLanes : LanesOfDoubles<NeonLanes> {
    static constexpr int Width = 2;
    using Vector = float64x2_t;

    // FRECPE's 8-bit estimate lies within 2^-8.45 of 1/d, relatively. A Newton step
    // r * (2 - d*r), FRECPS giving 2 - d*r in one rounding, squares that error and adds its two
    // roundings, 2 * 2^-53 at most: 2^-16.9, 2^-33.8, then 2.0001 * 2^-53 after the third step.
    // With the rounding of High * r that is within 3.0002 * 2^-53 of High / d, and High < 2^64:
    // |High - q*d| <= 6144.2 + d/2 < 2^53, and |n - q*d| <= 8191.2 + d/2, below d from 2^14 on.
    static Vector Reciprocal(Vector d)
    {
        Vector r = vrecpeq_f64(d);
        r = vmulq_f64(r, vrecpsq_f64(d, r));
        r = vmulq_f64(r, vrecpsq_f64(d, r));
        return vmulq_f64(r, vrecpsq_f64(d, r));
    }

    // value - q*d for q the whole number nearest to value * r, in one rounding.
    static Vector Reduce(Vector value, Vector d, Vector r)
    {
        const Vector q = vrndnq_f64(vmulq_f64(value, r));
        return vfmsq_f64(value, q, d);
    }

    static unsigned EqualLanes(Vector a, Vector b)
    {
        const uint64x2_t equal = vceqq_f64(a, b);
        return static_cast<unsigned>(vgetq_lane_u64(equal, 0) & 1) |
               static_cast<unsigned>(vgetq_lane_u64(equal, 1) & 2);
    }
};

} // namespace

constinit const SearchKernel NeonKernel{FirstDivisor<NeonLanes>, Divides<NeonLanes>};
