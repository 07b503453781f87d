// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

// Why no windowing system can be reached, or nothing when one can. Qt's own failure to reach
// one aborts with a core dump and advice to reinstall, so the program asks first.
std::optional<std::string> MissingGraphicalDisplay();
