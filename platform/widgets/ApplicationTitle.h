// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The program file's name without its folder and without everything from its first "." on,
// every character after the first in lower case: "C:/X/TESTER.EXE" gives "Tester".
QString ApplicationTitle(const QString& programPath);
