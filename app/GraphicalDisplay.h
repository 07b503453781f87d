// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>

// Why no windowing system can be reached, or nothing when one can. Qt's own failure to reach
// one aborts with a core dump and advice to reinstall, so the program asks first, reading the
// command line as Qt will: -platform names the platform in place of QT_QPA_PLATFORM, and
// -display the X11 display in place of DISPLAY.
std::optional<std::string> MissingGraphicalDisplay(int argc, const char* const* argv);
