// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "SoftExtendedReal.h"

#include <string>
#include <string_view>

// ParseNumber and FactorText for the software ExtendedReal, through MPFR. Only a build that
// does its arithmetic in software links them into the program; the tests link them everywhere.
SoftExtendedReal ParseNumberInSoftware(std::string_view text, std::string_view decimalSeparator);
std::string FactorTextInSoftware(SoftExtendedReal value);
