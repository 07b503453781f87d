// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

// frame as it is where available holds it whole; else moved just enough that it does, at its
// size, and where it is larger than available, from available's top left corner.
QRect WholeOnScreen(const QRect& frame, const QRect& available);
