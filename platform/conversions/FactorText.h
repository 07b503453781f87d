// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ExtendedReal.h"
#include "SoftExtendedReal.h"

#include <string>

// The value in general number format with at most 15 significant digits; a whole number
// below 10^15 comes out as its plain decimal digits.
std::string FactorText(ExtendedReal value);

// The same text from each format: the two FactorText chooses between, for the tests that hold
// one against the other.
std::string FactorTextInSoftware(SoftExtendedReal value);
#if QUANDREL_LONG_DOUBLE_IS_X87
std::string FactorTextOnX87(long double value);
#endif
