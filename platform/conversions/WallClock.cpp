// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "WallClock.h"

WallClock SystemWallClock()
{
    return [] { return std::chrono::system_clock::now(); };
}
