// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ExtendedReal.h"

#include <string>

// The value in general number format with at most 15 significant digits; a whole number
// below 10^15 comes out as its plain decimal digits.
std::string FactorText(ExtendedReal value);
