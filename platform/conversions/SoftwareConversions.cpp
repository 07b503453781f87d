// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "SoftwareConversions.h"

#include "NumberText.h"
#include "SoftExtendedRealText.h"

// Parsing rewrites the text with PlainNumber before MPFR reads it. That form cannot spell
// infinity, so an infinite result means overflow and is rejected, quoting the original text.
SoftExtendedReal ParseNumberInSoftware(std::string_view text, std::string_view decimalSeparator)
{
    const SoftExtendedReal value =
        SoftExtendedRealFromPlainNumber(PlainNumber(text, decimalSeparator));
    if (value.IsInfinite()) {
        RejectNumber(text);
    }
    return value;
}

std::string FactorTextInSoftware(SoftExtendedReal value)
{
    return SoftExtendedRealGeneralText(value, FactorSignificantDigits);
}
