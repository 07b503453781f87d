// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include <arm_neon.h>

// Advanced SIMD is part of every arm64 processor: the kernel needs no target of its own.
#define SEARCH_KERNEL_TARGET
#include "SearchDriver.h"

namespace {

// Two candidates a vector, each with its reciprocal; a block of four is a turn of the wheel of 30.
// A candidate's reciprocal is a close guess at the next one's in its lane, 30 further on: carried
// from block to block it saves the estimate and two of the three Newton steps. The guess is close
// enough from 2^25 on, so one reduction step starts there; the scan below takes two, with
// reciprocals of its own.
//
// A Newton step r * (2 - d*r), FRECPS giving 2 - d*r in one rounding, squares r's relative error
// and adds its two roundings, 2 * 2^-53 at most. A fresh r starts from FRECPE's 8-bit estimate,
// within 2^-8.45 of 1/d, and takes three steps: 2^-16.9, 2^-33.8, then 2.0001 * 2^-53. With the
// rounding of High * r that is within 3.0001 * 2^-53 of High / d, and High < 2^64, so
// |High - q*d| <= 6144.1 + d/2 < 2^53 and |n - q*d| <= 8191.1 + d/2, below d from 2^14 on.
// A carried r starts from the reciprocal of d - 30, within 30/d + 2^-40 of 1/d, and takes one
// step: from 2^25 on it is within 1.0001 * (30/d)^2 + 2.0001 * 2^-53 of 1/d, and High * r within
// 2^64 * (1.0001 * (30/d)^2 + 3.0002 * 2^-53) of High / d, at most 1.4754e7 at 2^25 and less
// beyond: |High - q*d| <= 1.4754e7 + d/2 < 2^53, and |n - q*d| <= 1.4756e7 + d/2, below
// d/2 + 2^24 <= d.
struct NeonLanes : LanesCarryingReciprocals<NeonLanes> {
    using Doubles = float64x2_t;
    static constexpr int Width = 2;

    static float64x2_t NewtonStep(float64x2_t d, float64x2_t r)
    {
        return vmulq_f64(r, vrecpsq_f64(d, r));
    }

    static float64x2_t Reciprocal(float64x2_t d)
    {
        return NewtonStep(d, NewtonStep(d, NewtonStep(d, vrecpeq_f64(d))));
    }

    // value - q*d for q the whole number nearest to value * r, in one rounding.
    static float64x2_t Reduce(float64x2_t value, float64x2_t d, float64x2_t r)
    {
        const float64x2_t q = vrndnq_f64(vmulq_f64(value, r));
        return vfmsq_f64(value, q, d);
    }

    // Each lane all ones or zero, kept in the vector: a move out of it costs as much as several
    // vector operations, so a block ORs its vectors together and takes one.
    static uint64x2_t EqualLanes(float64x2_t a, float64x2_t b) { return vceqq_f64(a, b); }

    template <std::size_t Vectors> static bool AnyLane(const uint64x2_t (&lanes)[Vectors])
    {
        uint64x2_t any = lanes[0];
        for (std::size_t v = 1; v < Vectors; ++v) {
            any = vorrq_u64(any, lanes[v]);
        }
        return vget_lane_u64(vreinterpret_u64_u32(vmovn_u64(any)), 0) != 0;
    }

    static unsigned LaneBits(uint64x2_t lanes)
    {
        // Narrowed to 32 bits a lane, lane 0's highest bit is bit 31 and lane 1's lowest bit 32.
        const std::uint64_t halves = vget_lane_u64(vreinterpret_u64_u32(vmovn_u64(lanes)), 0);
        return static_cast<unsigned>(halves >> 31 & 3);
    }
};

template <> constexpr std::uint64_t OneStepFrom<NeonLanes> = 1 << 25;

} // namespace

constinit const SearchKernel NeonKernel{FirstDivisor<NeonLanes>, Divides<NeonLanes>};
