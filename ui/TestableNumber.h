// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ExtendedReal.h"

#include <string_view>

// Converts the typed text with ParseNumber and refuses a value of 2^64 or more, which
// ExtendedReal cannot hold exactly: its verdict would be meaningless.
ExtendedReal ReadTestableNumber(std::string_view text, std::string_view decimalSeparator);
