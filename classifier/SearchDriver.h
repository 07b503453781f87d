// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// The block scan every search path runs, written once. Each kernel file includes it once, after
// defining SEARCH_KERNEL_TARGET as its target attribute (empty for the portable kernel), and
// instantiates FirstDivisor and Divides on its Lanes type:
//
//   Width                                 candidates per vector
//   Wheel, VectorsPerBlock                WheelOf30 or WheelOf210, the candidates it runs on,
//                                         and the vectors in a block, whole turns of it
//   Vector                                a vector of candidates, with whatever the kernel
//                                         carries for them from block to block
//   Dividend, SplitDividend(n)            the kernel's form of n, and n in that form
//   Load(candidates)                      a vector from a std::array of Width candidates, its
//                                         carried state worked out afresh
//   Advance<TwoSteps>(vector, span)       every lane plus span, and what it carries brought
//                                         along for the next block of the scan with TwoSteps
//   DivisorLanes<TwoSteps>(n, vector)     the lanes whose candidate divides n: a bit per lane,
//                                         lane 0 the lowest, or a form of the kernel's own that
//                                         its AnyLane(a block's lanes) and LaneBits(lanes) read;
//                                         exact for candidates from 5 to 2^32 + 7, below
//                                         OneStepFrom<Lanes> with TwoSteps and from it on
//                                         without, where the vector has come by Load and
//                                         Advance<TwoSteps> alone
//
// A kernel that divides in doubles derives its Lanes from LanesOfDoubles, which supplies all but
// Width and Vector from its Doubles, Reciprocal, Reduce and EqualLanes (four vectors a block on
// the wheel of 30 unless the kernel says otherwise, and a cheaper ReduceSmallQuotient if it has
// one); one whose reciprocals stay close enough to be carried from block to block derives it from
// LanesCarryingReciprocals, which supplies Vector too and also asks for NewtonStep. One that
// carries them alone (CarriesReciprocalsAlone) scales them by ReciprocalScale, its block's span,
// and asks for ScaledNewtonStep, SeriesStep and a ReduceSmallQuotient of its own instead.
//
// Everything here sits in an unnamed namespace and is compiled with the including file's target:
// each kernel file gets its own copy, so the linker cannot merge code built for AVX-512 into the
// portable path.
#ifndef SEARCH_KERNEL_TARGET
#error "define SEARCH_KERNEL_TARGET before including SearchDriver.h"
#endif

#include "SearchKernels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

// Where the scan turns from two reduction steps to one: 2^14, where a single step becomes exact
// for every kernel, unless the kernel's Lanes needs it later.
template <typename Lanes> constexpr std::uint64_t OneStepFrom = 1 << 14;

// The candidates: the numbers from First on that no prime below First divides, Span / Lanes of
// them in every span. The caller has settled 2, 3 and 5, and the scan tries the primes below
// First itself, so a multiple of one of them never divides what is left: the first divisor is
// the one the plain 6k - 1, 6k + 1 search meets, with a fifth fewer candidates on the wheel of
// 30 and two sevenths fewer on that of 210.
template <std::uint64_t WheelSpan, std::uint64_t WheelFirst> struct Wheel {
    static constexpr std::uint64_t Span = WheelSpan;
    static constexpr std::uint64_t First = WheelFirst;

    static constexpr bool IsCandidate(std::uint64_t value)
    {
        return value % 2 != 0 && value % 3 != 0 && value % 5 != 0 && (Span < 210 || value % 7 != 0);
    }

    static constexpr int Lanes = [] {
        int lanes = 0;
        for (std::uint64_t value = First; value < First + Span; ++value) {
            lanes += IsCandidate(value);
        }
        return lanes;
    }();

    // Each lane's distance from the turn's first.
    static constexpr std::array<std::uint64_t, Lanes> Offsets = [] {
        std::array<std::uint64_t, Lanes> offsets{};
        int lane = 0;
        for (std::uint64_t value = First; value < First + Span; ++value) {
            if (IsCandidate(value)) {
                offsets[lane++] = value - First;
            }
        }
        return offsets;
    }();
};

// 8 lanes a turn: one AVX-512 vector, two AVX2 vectors, four of two lanes.
using WheelOf30 = Wheel<30, 7>;
// 48 lanes a turn, 6 AVX-512 vectors; 7 is tried on its own.
using WheelOf210 = Wheel<210, 11>;

// A block is a whole number of turns, so that each lane meets the same residue in every block:
// Lanes::VectorsPerBlock vectors, enough independent work to keep the arithmetic units busy and
// to hide how long a carried reciprocal takes to bring along.
template <typename Lanes> constexpr int LanesPerBlock = Lanes::Width* Lanes::VectorsPerBlock;
template <typename Lanes>
constexpr std::uint64_t BlockSpan = Lanes::Wheel::Span*(LanesPerBlock<Lanes> / Lanes::Wheel::Lanes);

// Lane i of a block, in rising order, lies this far past lane 0.
template <typename Lanes> constexpr std::uint64_t LaneDistance(int lane)
{
    using Turn = typename Lanes::Wheel;
    return Turn::Span * static_cast<std::uint64_t>(lane / Turn::Lanes) +
           Turn::Offsets[lane % Turn::Lanes];
}

double ToDouble(std::uint64_t value)
{
    return static_cast<double>(static_cast<std::int64_t>(value));
}

// For a kernel with more lanes a block than registers to carry both their candidates and their
// reciprocals: its one-step scan works each vector's candidates out afresh from the block's first
// and their offsets from it, and carries the reciprocals alone.
template <typename Lanes> constexpr bool CarriesReciprocalsAlone = false;

// Each vector's offsets from its block's first, as doubles.
template <typename Lanes>
constexpr auto BlockOffsets = [] {
    std::array<std::array<double, Lanes::Width>, Lanes::VectorsPerBlock> offsets{};
    for (int lane = 0; lane < LanesPerBlock<Lanes>; ++lane) {
        offsets[lane / Lanes::Width][lane % Lanes::Width] =
            static_cast<double>(LaneDistance<Lanes>(lane));
    }
    return offsets;
}();

// Vector v of the block that starts at blockFirst.
template <typename Lanes>
[[SEARCH_KERNEL_TARGET]] typename Lanes::Vector CandidatesFrom(std::uint64_t blockFirst, int v)
{
    static_assert(LanesPerBlock<Lanes> % Lanes::Wheel::Lanes == 0, "a block of whole turns");
    std::array<std::uint64_t, Lanes::Width> candidates;
    for (int lane = 0; lane < Lanes::Width; ++lane) {
        candidates[lane] = blockFirst + LaneDistance<Lanes>(Lanes::Width * v + lane);
    }
    return Lanes::Load(candidates);
}

// Whether any lane of a block's vectors divides n, and a vector's lanes as bits, whichever form
// DivisorLanes gives them in.
template <typename Lanes, std::size_t Vectors>
[[SEARCH_KERNEL_TARGET]] bool AnyLane(const unsigned (&lanes)[Vectors])
{
    unsigned any = 0;
#pragma GCC unroll 16
    for (unsigned bits : lanes) {
        any |= bits;
    }
    return any != 0;
}

template <typename Lanes, typename LaneSet, std::size_t Vectors>
[[SEARCH_KERNEL_TARGET]] bool AnyLane(const LaneSet (&lanes)[Vectors])
{
    return Lanes::AnyLane(lanes);
}

template <typename Lanes> [[SEARCH_KERNEL_TARGET]] unsigned LaneBits(unsigned lanes)
{
    return lanes;
}

template <typename Lanes, typename LaneSet>
[[SEARCH_KERNEL_TARGET]] unsigned LaneBits(const LaneSet& lanes)
{
    return Lanes::LaneBits(lanes);
}

// Where a kernel whose reciprocals are carried alone (CarriesReciprocalsAlone) stops refining
// each by a Newton step every block, and from where on it does so only every
// NewtonEvery<Lanes> blocks, bringing it along by the cheaper series step in between; never,
// unless the kernel says so.
template <typename Lanes> constexpr std::uint64_t SeriesFrom = UINT64_MAX;
template <typename Lanes> constexpr int NewtonEvery = 1;

// Tests the block that starts at blockFirst: whether any of its candidates divides n, the first
// that does then in divisor. With CarriesReciprocalsAlone<Lanes> its one-step form brings each
// lane's reciprocal to the block first, by a Newton step or, where StepIsNewton is false, by the
// series step; the other forms bring the candidates along to the next block after.
template <typename Lanes, bool TwoSteps, bool StepIsNewton>
[[SEARCH_KERNEL_TARGET, gnu::always_inline]] inline bool
BlockHoldsDivisor(const typename Lanes::Dividend& n,
                  typename Lanes::Vector (&candidates)[Lanes::VectorsPerBlock],
                  std::uint64_t blockFirst, std::uint64_t& divisor)
{
    constexpr int VectorsPerBlock = Lanes::VectorsPerBlock;
    using LaneSet = decltype(Lanes::template DivisorLanes<TwoSteps>(n, candidates[0]));
    LaneSet lanes[VectorsPerBlock];
    if constexpr (!TwoSteps && CarriesReciprocalsAlone<Lanes>) {
        const auto first = Lanes::Broadcast(ToDouble(blockFirst));
#pragma GCC unroll 16
        for (int v = 0; v < VectorsPerBlock; ++v) {
            lanes[v] = Lanes::template StepThenDivisorLanes<StepIsNewton>(n, candidates[v], first,
                                                                          BlockOffsets<Lanes>[v]);
        }
    } else {
#pragma GCC unroll 16
        for (int v = 0; v < VectorsPerBlock; ++v) {
            lanes[v] = Lanes::template DivisorLanes<TwoSteps>(n, candidates[v]);
        }
    }
    // Met once a search at most: the scan goes on in a straight line.
    if (AnyLane<Lanes>(lanes)) [[unlikely]] {
        // Lane l of vector v is the block's lane v * Width + l.
        std::uint64_t blockLanes = 0;
#pragma GCC unroll 16
        for (int v = 0; v < VectorsPerBlock; ++v) {
            blockLanes |= std::uint64_t{LaneBits<Lanes>(lanes[v])} << (Lanes::Width * v);
        }
        divisor = blockFirst + LaneDistance<Lanes>(std::countr_zero(blockLanes));
        return true;
    }
    if constexpr (TwoSteps || !CarriesReciprocalsAlone<Lanes>) {
#pragma GCC unroll 16
        for (int v = 0; v < VectorsPerBlock; ++v) {
            candidates[v] = Lanes::template Advance<TwoSteps>(candidates[v], BlockSpan<Lanes>);
        }
    }
    return false;
}

// Tests whole blocks from blockFirst (the block's first candidate) while it is below
// stopBefore; returns the first divisor met, or 0, leaving blockFirst at the next block. The
// blocks come in groups of NewtonEveryBlocks, the first of each brought along by a Newton step.
template <typename Lanes, bool TwoSteps, int NewtonEveryBlocks = 1>
[[SEARCH_KERNEL_TARGET]] std::uint64_t
ScanBlocks(const typename Lanes::Dividend& n, std::uint64_t& blockFirst, std::uint64_t stopBefore)
{
    static_assert(LanesPerBlock<Lanes> <= 64, "a bit for each lane of a block");
    typename Lanes::Vector candidates[Lanes::VectorsPerBlock];
#pragma GCC unroll 16
    for (int v = 0; v < Lanes::VectorsPerBlock; ++v) {
        candidates[v] = CandidatesFrom<Lanes>(blockFirst, v);
    }
    std::uint64_t divisor = 0;
    while (blockFirst < stopBefore) {
        if (BlockHoldsDivisor<Lanes, TwoSteps, true>(n, candidates, blockFirst, divisor)) {
            return divisor;
        }
        blockFirst += BlockSpan<Lanes>;
        for (int block = 1; block < NewtonEveryBlocks && blockFirst < stopBefore; ++block) {
            if (BlockHoldsDivisor<Lanes, TwoSteps, false>(n, candidates, blockFirst, divisor)) {
                return divisor;
            }
            blockFirst += BlockSpan<Lanes>;
        }
    }
    return 0;
}

// Two steps below OneStepFrom<Lanes>, one from there on; a block may reach past lastCandidate, and
// what it meets there is dropped.
template <typename Lanes>
[[SEARCH_KERNEL_TARGET]] std::uint64_t FirstDivisor(std::uint64_t n, std::uint64_t lastCandidate)
{
    // The primes the wheel skips past; 7 is the only one, below every lastCandidate.
    if (Lanes::Wheel::First > 7 && n % 7 == 0) {
        return 7;
    }
    const typename Lanes::Dividend dividend = Lanes::SplitDividend(n);
    std::uint64_t blockFirst = Lanes::Wheel::First;
    std::uint64_t divisor = ScanBlocks<Lanes, true>(
        dividend, blockFirst, std::min(OneStepFrom<Lanes>, lastCandidate + 1));
    if (divisor == 0) {
        divisor = ScanBlocks<Lanes, false>(dividend, blockFirst,
                                           std::min(SeriesFrom<Lanes>, lastCandidate + 1));
    }
    if (divisor == 0 && blockFirst <= lastCandidate) {
        divisor =
            ScanBlocks<Lanes, false, NewtonEvery<Lanes>>(dividend, blockFirst, lastCandidate + 1);
    }
    return divisor <= lastCandidate ? divisor : 0;
}

template <typename Lanes> [[SEARCH_KERNEL_TARGET]] bool Divides(std::uint64_t n, std::uint64_t d)
{
    const typename Lanes::Dividend dividend = Lanes::SplitDividend(n);
    std::array<std::uint64_t, Lanes::Width> candidates;
    candidates.fill(d);
    const typename Lanes::Vector divisor = Lanes::Load(candidates);
    const auto lanes = d < OneStepFrom<Lanes>
                           ? Lanes::template DivisorLanes<true>(dividend, divisor)
                           : Lanes::template DivisorLanes<false>(dividend, divisor);
    return LaneBits<Lanes>(lanes) != 0;
}

// n = High + Low, for the kernels that divide in doubles. High keeps the bits from 2^11 up, at
// most 53 of them, so a double holds it exactly. ScaledHigh is High / Lanes::ReciprocalScale,
// rounded, which multiplies a carried reciprocal scaled by as much.
template <typename Lanes> struct HighAndLow {
    typename Lanes::Doubles High;
    typename Lanes::Doubles Low;
    typename Lanes::Doubles NegatedLow;
    typename Lanes::Doubles ScaledHigh;
};

// What the kernels that divide in doubles share, for a Lanes type that derives from it and names
// its vector of doubles Doubles.
template <typename Lanes> struct LanesOfDoubles {
    using Dividend = HighAndLow<Lanes>;
    using Wheel = WheelOf30;
    static constexpr int VectorsPerBlock = 4;
    static constexpr double ReciprocalScale = 1;

    [[SEARCH_KERNEL_TARGET]] static auto Broadcast(double value)
    {
        std::array<double, Lanes::Width> values;
        values.fill(value);
        return FromDoubles(values);
    }

    [[SEARCH_KERNEL_TARGET]] static Dividend SplitDividend(std::uint64_t n)
    {
        constexpr std::uint64_t LowBits = (1 << 11) - 1;
        const double low = ToDouble(n & LowBits);
        const double high = static_cast<double>(n & ~LowBits);
        return {Broadcast(high), Broadcast(low), Broadcast(-low),
                Broadcast(high / Lanes::ReciprocalScale)};
    }

    template <std::size_t Width>
    [[SEARCH_KERNEL_TARGET]] static auto Load(const std::array<std::uint64_t, Width>& candidates)
    {
        std::array<double, Width> values;
        std::transform(candidates.begin(), candidates.end(), values.begin(), ToDouble);
        return FromDoubles(values);
    }

    template <std::size_t Width>
    [[SEARCH_KERNEL_TARGET]] static auto FromDoubles(const std::array<double, Width>& values)
    {
        typename Lanes::Doubles vector;
        static_assert(sizeof vector == sizeof values);
        std::memcpy(&vector, values.data(), sizeof vector);
        return vector;
    }

    template <bool TwoSteps, typename Doubles>
    [[SEARCH_KERNEL_TARGET]] static Doubles Advance(Doubles candidates, std::uint64_t span)
    {
        return candidates + Broadcast(ToDouble(span));
    }

    template <bool TwoSteps, typename Doubles>
    [[SEARCH_KERNEL_TARGET]] static auto DivisorLanes(const Dividend& n, Doubles d)
    {
        return LanesDividing<TwoSteps>(n, d, Lanes::Reciprocal(d));
    }

    // The one-step scan's Reduce, where d is at least 2^14 and so value * r below 2^50, given
    // also scaledValue, value / ReciprocalScale, for r scaled by as much; a kernel may put a
    // cheaper form in its place.
    template <typename Doubles>
    [[SEARCH_KERNEL_TARGET]] static Doubles
    ReduceSmallQuotient(Doubles value, [[maybe_unused]] Doubles scaledValue, Doubles d, Doubles r)
    {
        static_assert(Lanes::ReciprocalScale == 1,
                      "a kernel with scaled reciprocals reduces itself");
        return Lanes::Reduce(value, d, r);
    }

    // Lanes supplies Reciprocal(d), near 1/d; Reduce(value, d, r), value - q*d for q a whole
    // number within 1/2 of value * r plus its error; and EqualLanes(a, b), the lanes where a
    // equals b, in the form DivisorLanes gives.
    //
    // Each kernel bounds the error of its High * r so that High - q*d stays below 2^53, a whole
    // number the fused multiply-add gives exactly, and |n - q*d| stays below d from
    // OneStepFrom<Lanes> on: there d divides n just when High - q*d = -Low. Below, the small exact
    // remainder High - q*d + Low goes through a second step, which leaves less than d/2 + 1 and
    // so 0 just when d divides n.
    template <bool TwoSteps, typename Doubles>
    [[SEARCH_KERNEL_TARGET]] static auto LanesDividing(const Dividend& n, Doubles d, Doubles r)
    {
        if constexpr (TwoSteps) {
            const Doubles remainder = Lanes::Reduce(n.High, d, r);
            return Lanes::EqualLanes(Lanes::Reduce(remainder + n.Low, d, r), Broadcast(0.0));
        } else {
            return Lanes::EqualLanes(Lanes::ReduceSmallQuotient(n.High, n.ScaledHigh, d, r),
                                     n.NegatedLow);
        }
    }
};

// For a kernel whose reciprocal of a candidate is a close guess at the next one's in its lane: in
// the one-step scan each lane's reciprocal is carried from block to block and refined by
// Lanes::NewtonStep(d, r), a step towards 1/d from r, in place of a fresh Reciprocal. The
// two-step scan works out fresh ones and leaves what is carried alone.
template <typename Lanes> struct LanesCarryingReciprocals : LanesOfDoubles<Lanes> {
    using Base = LanesOfDoubles<Lanes>;
    using typename Base::Dividend;

    struct Vector {
        typename Lanes::Doubles Candidates;
        typename Lanes::Doubles Reciprocals;
    };

    template <std::size_t Width>
    [[SEARCH_KERNEL_TARGET]] static Vector Load(const std::array<std::uint64_t, Width>& candidates)
    {
        const auto d = Base::Load(candidates);
        if constexpr (Lanes::ReciprocalScale == 1) {
            return {d, Lanes::Reciprocal(d)};
        } else {
            return {d, Lanes::Reciprocal(d) * Base::Broadcast(Lanes::ReciprocalScale)};
        }
    }

    template <bool TwoSteps>
    [[SEARCH_KERNEL_TARGET]] static Vector Advance(const Vector& vector, std::uint64_t span)
    {
        const auto d = Base::template Advance<TwoSteps>(vector.Candidates, span);
        if constexpr (TwoSteps) {
            return {d, vector.Reciprocals};
        } else {
            return {d, Lanes::NewtonStep(d, vector.Reciprocals)};
        }
    }

    // The one-step test of the vector whose candidates lie offsets past first, where
    // CarriesReciprocalsAlone<Lanes>: one pass over each vector a block, so that its candidates
    // live no longer than the pass. The reciprocals, scaled by ReciprocalScale, the block's span,
    // come carried from the block before (or fresh, in the scan's first block) and are brought to
    // these candidates first, which spares working out the next block's candidates as well: by
    // Lanes::ScaledNewtonStep(d, s), a step towards span/d, or by Lanes::SeriesStep(s), s - s^2,
    // nearly span/d when s is nearly span/(d - span).
    template <bool StepIsNewton, typename Doubles, std::size_t Width>
    [[SEARCH_KERNEL_TARGET]] static auto
    StepThenDivisorLanes(const Dividend& n, Vector& vector, Doubles first,
                         const std::array<double, Width>& offsets)
    {
        static_assert(Lanes::ReciprocalScale == BlockSpan<Lanes>, "reciprocals scaled by the span");
        const Doubles d = first + Base::FromDoubles(offsets);
        if constexpr (StepIsNewton) {
            vector.Reciprocals = Lanes::ScaledNewtonStep(d, vector.Reciprocals);
        } else {
            vector.Reciprocals = Lanes::SeriesStep(vector.Reciprocals);
        }
        return Base::template LanesDividing<false>(n, d, vector.Reciprocals);
    }

    template <bool TwoSteps>
    [[SEARCH_KERNEL_TARGET]] static auto DivisorLanes(const Dividend& n, const Vector& d)
    {
        if constexpr (TwoSteps) {
            return Base::template LanesDividing<true>(n, d.Candidates,
                                                      Lanes::Reciprocal(d.Candidates));
        } else {
            return Base::template LanesDividing<false>(n, d.Candidates, d.Reciprocals);
        }
    }
};

} // namespace
