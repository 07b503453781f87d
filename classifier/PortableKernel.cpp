// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#define SEARCH_KERNEL_TARGET
#include "SearchDriver.h"

namespace {

// Two candidates, one round, a vector, in 64-bit integers and one double division each.
struct PortableLanes {
    static constexpr int Width = 2;
    using Wheel = WheelOf30;
    static constexpr int VectorsPerBlock = 4;
    using Vector = std::array<std::uint64_t, Width>;

    struct Dividend {
        std::uint64_t Value;
        double Rounded;
    };

    static Dividend SplitDividend(std::uint64_t n) { return {n, static_cast<double>(n)}; }

    static Vector Load(const Vector& candidates) { return candidates; }

    template <bool TwoSteps> static Vector Advance(Vector candidates, std::uint64_t span)
    {
        for (std::uint64_t& candidate : candidates) {
            candidate += span;
        }
        return candidates;
    }

    // Rounded is within 2^10 of n and Rounded / d is correctly rounded, so its truncation q
    // leaves n - q*d in [-3072, d + 3072) for every n < 2^64 and d < 2^34; the wrapping 64-bit
    // arithmetic gives that value exactly. From 2^14 on, 0 and d are the only multiples of d in
    // that range. Below, s = n - q*d is small: a double holds it exactly, and when d divides s
    // the correctly rounded s / d is the exact quotient, so the second step leaves 0 just then.
    template <bool TwoSteps> static bool Divides(const Dividend& n, std::uint64_t d)
    {
        const double divisor = ToDouble(d);
        const auto q = static_cast<std::uint64_t>(static_cast<std::int64_t>(n.Rounded / divisor));
        const std::uint64_t remainder = n.Value - q * d;
        if constexpr (TwoSteps) {
            const auto s = static_cast<std::int64_t>(remainder);
            const auto q2 = static_cast<std::int64_t>(static_cast<double>(s) / divisor);
            return s - q2 * static_cast<std::int64_t>(d) == 0;
        } else {
            return remainder == 0 || remainder == d;
        }
    }

    template <bool TwoSteps> static unsigned DivisorLanes(const Dividend& n, const Vector& d)
    {
        unsigned lanes = 0;
        for (int lane = 0; lane < Width; ++lane) {
            lanes |= static_cast<unsigned>(Divides<TwoSteps>(n, d[lane])) << lane;
        }
        return lanes;
    }
};

} // namespace

constinit const SearchKernel PortableKernel{FirstDivisor<PortableLanes>, Divides<PortableLanes>};
