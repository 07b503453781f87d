// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <functional>

// Where the program reads the current instant; tests give it a fixed one.
using WallClock = std::function<std::chrono::system_clock::time_point()>;

WallClock SystemWallClock();
