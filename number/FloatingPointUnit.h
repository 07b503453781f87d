// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

// Puts the x87 unit into the mode ExtendedReal arithmetic relies on: 64-bit significand and
// round to nearest.
void PrepareFloatingPointUnit();
