// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "SoftExtendedReal.h"

#include <string>

// A plain decimal number ("-12.5e+3", as ParseNumber hands it on) correctly rounded to the
// nearest SoftExtendedReal, ties to even; too large a value becomes infinity, too small a
// subnormal or zero, as strtold does on the x87.
SoftExtendedReal SoftExtendedRealFromPlainNumber(const std::string& plain);

// The value as printf's "%.<significantDigits>Lg" writes an x87 long double.
std::string SoftExtendedRealGeneralText(SoftExtendedReal value, int significantDigits);
