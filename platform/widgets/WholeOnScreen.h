// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

// Where a window's frame goes so that it lies whole inside available: where it is, when it does
// already; else moved just enough, its size kept. Along a side where the frame is longer than
// available, it starts at available's edge (its left or top).
QRect WholeOnScreen(const QRect& frame, const QRect& available);
