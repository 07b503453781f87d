// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <limits>

// The x87 80-bit extended format: a 64-bit significand holds every integer below 2^64 exactly.
using ExtendedReal = long double;

static_assert(std::numeric_limits<ExtendedReal>::digits == 64,
              "ExtendedReal needs long double to be the x87 80-bit extended format");
