// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringList>
#include <optional>

// Whether Qt's own options (-platform, -style, ...) are still among the arguments: a GUI
// application takes them out as it starts, and none starts where there is no display.
enum class QtOptions { TakenOut, StillIn };

// Reads the program's command line: --help, --help-all and --version are answered on standard
// output, and anything else the program does not take is named on standard error. Gives the exit
// status to end with, or nothing when the program should go on.
std::optional<int> AnswerCommandLine(const QStringList& arguments, QtOptions qtOptions);
