// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>
#include <optional>

// Reads the program's command line, less the options Qt takes for itself as the application
// starts: --help and --version are answered on standard output and end the program, and anything
// else is named on standard error. Gives the exit status to end with, or nothing when the window
// should open.
std::optional<int> AnswerCommandLine(const QStringList& arguments);
