// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TestableNumber.h"

#include "ParseNumber.h"

#include <stdexcept>
#include <string>

namespace {

// Parses the text, then returns the value only if it lies below this bound, 2^64.
constexpr ExtendedReal FirstUntestable = ScaledWhole(1, 64);

} // namespace

ExtendedReal ReadTestableNumber(std::string_view text, std::string_view decimalSeparator)
{
    const ExtendedReal x = ParseNumber(text, decimalSeparator);
    // The bound itself is refused: 18446744073709551615 passes, 18446744073709551616 throws. There
    // is no lower check, so negatives pass through.
    if (x >= FirstUntestable) {
        throw std::out_of_range("'" + std::string(text) +
                                "' supera il massimo verificabile (18446744073709551615)");
    }
    return x;
}
