// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "SoftExtendedRealText.h"

// mpfr.h declares its intmax_t functions only after <cstdint>.
#include <cstdint>
#include <locale.h>
#include <mpfr.h>

namespace {

constexpr mpfr_prec_t SignificandBits = 64;
// MPFR writes a value as m * 2^e with 1/2 <= m < 1. The largest finite x87 value is below
// 2^16384; the smallest subnormal, 2^-16445, is 1/2 * 2^-16444.
constexpr mpfr_exp_t LargestExponent = 16384;
constexpr mpfr_exp_t SmallestExponent = -16444;

// One MPFR number at the x87's precision, cleared on leaving.
class MpfrNumber {
public:
    MpfrNumber() { mpfr_init2(value_, SignificandBits); }
    ~MpfrNumber() { mpfr_clear(value_); }
    MpfrNumber(const MpfrNumber&) = delete;
    MpfrNumber& operator=(const MpfrNumber&) = delete;

    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

// The exponent range is MPFR's global (per-thread) state: narrowed to the x87's for one
// conversion and then given back, so that nothing else in the process sees it changed.
class X87ExponentRange {
public:
    X87ExponentRange() : savedMin_(mpfr_get_emin()), savedMax_(mpfr_get_emax())
    {
        mpfr_set_emin(SmallestExponent);
        mpfr_set_emax(LargestExponent);
    }
    ~X87ExponentRange()
    {
        mpfr_set_emin(savedMin_);
        mpfr_set_emax(savedMax_);
    }
    X87ExponentRange(const X87ExponentRange&) = delete;
    X87ExponentRange& operator=(const X87ExponentRange&) = delete;

private:
    mpfr_exp_t savedMin_;
    mpfr_exp_t savedMax_;
};

// MPFR reads and writes the decimal point of the thread's locale, which the program sets from
// the user's regional settings: the "C" locale keeps it a full stop, as the C library's
// conversions with their explicit "C" locale have it.
class CLocaleInThisThread {
public:
    CLocaleInThisThread() : saved_(uselocale(CLocale())) {}
    ~CLocaleInThisThread() { uselocale(saved_); }
    CLocaleInThisThread(const CLocaleInThisThread&) = delete;
    CLocaleInThisThread& operator=(const CLocaleInThisThread&) = delete;

private:
    static locale_t CLocale()
    {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
        return c;
    }

    locale_t saved_;
};

} // namespace

SoftExtendedReal SoftExtendedRealFromPlainNumber(const std::string& plain)
{
    MpfrNumber number;
    mpfr_ptr x = number.get();
    {
        const CLocaleInThisThread cLocale;
        const X87ExponentRange range;
        int ternary = mpfr_strtofr(x, plain.c_str(), nullptr, 10, MPFR_RNDN);
        ternary = mpfr_check_range(x, ternary, MPFR_RNDN);
        mpfr_subnormalize(x, ternary, MPFR_RNDN);
    }
    const bool negative = mpfr_signbit(x) != 0;
    SoftExtendedReal magnitude;
    if (mpfr_inf_p(x)) {
        magnitude = SoftExtendedReal::Infinity();
    } else if (!mpfr_zero_p(x)) {
        // Now exact at 64 bits: the significand as a whole number and its scale.
        const mpfr_exp_t exponent = mpfr_get_exp(x);
        mpfr_abs(x, x, MPFR_RNDN);
        mpfr_mul_2si(x, x, SignificandBits - exponent, MPFR_RNDN);
        const auto significand = static_cast<std::uint64_t>(mpfr_get_uj(x, MPFR_RNDN));
        magnitude =
            SoftExtendedReal::Scaled(significand, static_cast<int>(exponent - SignificandBits));
    }
    return negative ? -magnitude : magnitude;
}

std::string SoftExtendedRealGeneralText(SoftExtendedReal value, int significantDigits)
{
    MpfrNumber number;
    mpfr_ptr x = number.get();
    if (value.IsNaN()) {
        mpfr_set_nan(x);
    } else if (value.IsInfinite()) {
        mpfr_set_inf(x, value.IsNegative() ? -1 : 1);
    } else if (value.IsZero()) {
        mpfr_set_zero(x, value.IsNegative() ? -1 : 1);
    } else {
        const int biased = value.SignAndExponent() & SoftExtendedReal::MaxBiasedExponent;
        const int lowestBitExponent =
            (biased == 0 ? 1 : biased) - SoftExtendedReal::ExponentBias - (SignificandBits - 1);
        mpfr_set_uj_2exp(x, value.Significand(), lowestBitExponent, MPFR_RNDN);
        if (value.IsNegative()) {
            mpfr_neg(x, x, MPFR_RNDN);
        }
    }
    const CLocaleInThisThread cLocale;
    const int length = mpfr_snprintf(nullptr, 0, "%.*Rg", significantDigits, x);
    std::string text(static_cast<std::size_t>(length), '\0');
    mpfr_snprintf(text.data(), text.size() + 1, "%.*Rg", significantDigits, x);
    return text;
}
