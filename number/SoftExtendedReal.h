// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

// The x87 80-bit extended format in software, for processors whose long double is another
// format: 1 sign bit, a 15-bit exponent biased by 16383 and a 64-bit significand with an explicit
// integer bit, subnormals included. Every operation rounds to nearest, ties to even, as the x87
// does with its exceptions masked: too large a result becomes infinity, too small a subnormal
// or zero.
class SoftExtendedReal {
public:
    static constexpr int ExponentBias = 16383;
    static constexpr std::uint16_t MaxBiasedExponent = 0x7fff;

    constexpr SoftExtendedReal() = default;

    // Exact: every 64-bit integer fits the significand.
    template <std::integral Integer> constexpr SoftExtendedReal(Integer value)
    {
        if constexpr (std::is_signed_v<Integer>) {
            const bool negative = value < 0;
            const auto magnitude = negative ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                            : static_cast<std::uint64_t>(value);
            *this = Rounded(negative, 0, magnitude, false);
        } else {
            *this = Rounded(false, 0, static_cast<std::uint64_t>(value), false);
        }
    }

    // A constant written as an x87 literal, copied bit for bit; only where long double is the
    // x87 format.
    template <std::same_as<long double> Native>
    requires(std::numeric_limits<long double>::digits ==
             64) constexpr SoftExtendedReal(Native value)
    {
        const auto bytes = std::bit_cast<NativeBytes>(value);
        significand_ = bytes.Significand;
        signAndExponent_ = bytes.SignAndExponent;
    }

    template <std::same_as<long double> Native>
    requires(std::numeric_limits<long double>::digits == 64) explicit constexpr
    operator Native() const
    {
        return std::bit_cast<Native>(NativeBytes{significand_, signAndExponent_, {}});
    }

    // The encoding: sign bit and biased exponent, and the significand with its integer bit.
    static constexpr SoftExtendedReal FromBits(std::uint16_t signAndExponent,
                                               std::uint64_t significand)
    {
        SoftExtendedReal value;
        value.signAndExponent_ = signAndExponent;
        value.significand_ = significand;
        return value;
    }
    constexpr std::uint16_t SignAndExponent() const { return signAndExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }

    // whole * 2^powerOfTwo, rounded.
    static constexpr SoftExtendedReal Scaled(std::uint64_t whole, int powerOfTwo)
    {
        return Rounded(false, powerOfTwo, whole, false);
    }

    static constexpr SoftExtendedReal Infinity()
    {
        return FromBits(MaxBiasedExponent, std::uint64_t{1} << 63);
    }

    constexpr bool IsNegative() const { return (signAndExponent_ & 0x8000) != 0; }
    constexpr bool IsInfinite() const
    {
        return BiasedExponent() == MaxBiasedExponent && significand_ << 1 == 0;
    }
    constexpr bool IsNaN() const
    {
        return BiasedExponent() == MaxBiasedExponent && significand_ << 1 != 0;
    }
    constexpr bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }
    constexpr bool IsSubnormal() const { return BiasedExponent() == 0 && significand_ != 0; }

    // Toward zero; for whole values from 0 to 2^64 - 1.
    explicit constexpr operator std::uint64_t() const
    {
        const int shift = 63 - (BiasedExponent() - ExponentBias);
        return shift > 63 ? 0 : significand_ >> shift;
    }

    friend constexpr SoftExtendedReal Truncate(SoftExtendedReal x)
    {
        const int wholeBits = x.BiasedExponent() - ExponentBias + 1;
        if (wholeBits >= 64) {
            return x;
        }
        if (wholeBits <= 0) {
            return FromBits(x.signAndExponent_ & 0x8000, 0);
        }
        x.significand_ &= ~std::uint64_t{0} << (64 - wholeBits);
        return x;
    }

    constexpr SoftExtendedReal operator-() const
    {
        return FromBits(signAndExponent_ ^ 0x8000, significand_);
    }

    friend SoftExtendedReal operator+(SoftExtendedReal a, SoftExtendedReal b);
    friend SoftExtendedReal operator-(SoftExtendedReal a, SoftExtendedReal b) { return a + -b; }
    friend SoftExtendedReal operator*(SoftExtendedReal a, SoftExtendedReal b);
    friend SoftExtendedReal operator/(SoftExtendedReal a, SoftExtendedReal b);
    SoftExtendedReal& operator+=(SoftExtendedReal b) { return *this = *this + b; }
    SoftExtendedReal& operator-=(SoftExtendedReal b) { return *this = *this - b; }
    SoftExtendedReal& operator*=(SoftExtendedReal b) { return *this = *this * b; }
    SoftExtendedReal& operator/=(SoftExtendedReal b) { return *this = *this / b; }

    friend constexpr std::partial_ordering operator<=>(SoftExtendedReal a, SoftExtendedReal b)
    {
        if (a.IsNaN() || b.IsNaN()) {
            return std::partial_ordering::unordered;
        }
        if (a.IsZero() && b.IsZero()) {
            return std::partial_ordering::equivalent;
        }
        if (a.IsNegative() != b.IsNegative()) {
            return a.IsNegative() ? std::partial_ordering::less : std::partial_ordering::greater;
        }
        // Within one sign the encoding orders the magnitudes.
        const auto magnitude = [](SoftExtendedReal x) {
            return std::pair{x.BiasedExponent(), x.significand_};
        };
        const auto order = magnitude(a) <=> magnitude(b);
        return a.IsNegative() ? 0 <=> order : order <=> 0;
    }
    friend constexpr bool operator==(SoftExtendedReal a, SoftExtendedReal b)
    {
        return (a <=> b) == 0;
    }

private:
    // How an x87 long double lies in memory; the padding after it is left as it comes.
    struct NativeBytes {
        std::uint64_t Significand;
        std::uint16_t SignAndExponent;
        unsigned char Padding[sizeof(long double) > 10 ? sizeof(long double) - 10 : 1];
    };

    constexpr int BiasedExponent() const { return signAndExponent_ & MaxBiasedExponent; }

    // magnitude * 2^exponent, with sticky telling whether nonzero bits lie below magnitude's
    // lowest bit, rounded onto the format.
    static constexpr SoftExtendedReal Rounded(bool negative, int exponent,
                                              unsigned __int128 magnitude, bool sticky);

    std::uint16_t signAndExponent_ = 0;
    std::uint64_t significand_ = 0;
};

namespace SoftExtendedRealDetail {

// The exponent of a significand's lowest bit in subnormals, and so the smallest step of the
// format: 2^-16445.
inline constexpr int SubnormalExponent = 1 - SoftExtendedReal::ExponentBias - 63;

constexpr int BitWidth(unsigned __int128 value)
{
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 64 + std::bit_width(high)
                     : std::bit_width(static_cast<std::uint64_t>(value));
}

} // namespace SoftExtendedRealDetail

constexpr SoftExtendedReal SoftExtendedReal::Rounded(bool negative, int exponent,
                                                     unsigned __int128 magnitude, bool sticky)
{
    using namespace SoftExtendedRealDetail;
    const std::uint16_t sign = negative ? 0x8000 : 0;
    if (magnitude == 0) {
        return FromBits(sign, 0);
    }
    // The exponent of the result's lowest significand bit, before rounding.
    int lowest = exponent + BitWidth(magnitude) - 64;
    if (lowest < SubnormalExponent) {
        lowest = SubnormalExponent;
    }
    const int shift = lowest - exponent;
    unsigned __int128 significand = 0;
    if (shift <= 0) {
        significand = magnitude << -shift;
    } else {
        // Keep one more bit, the half, and fold everything below it into sticky.
        const int keep = shift - 1;
        unsigned __int128 withHalf = 0;
        if (keep >= 128) {
            sticky = sticky || magnitude != 0;
        } else {
            withHalf = magnitude >> keep;
            sticky = sticky || (magnitude & ((static_cast<unsigned __int128>(1) << keep) - 1)) != 0;
        }
        const bool half = (withHalf & 1) != 0;
        significand = withHalf >> 1;
        if (half && (sticky || (significand & 1) != 0)) {
            ++significand;
        }
    }
    if (significand >> 64 != 0) {
        significand >>= 1;
        ++lowest;
    }
    const auto bits = static_cast<std::uint64_t>(significand);
    if (bits >> 63 == 0) {
        return FromBits(sign, bits);
    }
    const int biased = lowest - SubnormalExponent + 1;
    if (biased >= MaxBiasedExponent) {
        return FromBits(sign | MaxBiasedExponent, std::uint64_t{1} << 63);
    }
    return FromBits(static_cast<std::uint16_t>(sign | biased), bits);
}
