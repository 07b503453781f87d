// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QRect>
#include <QString>

// design with only the stretch its own at which text fits room in drawn, the font the control
// draws with before any stretch: every other attribute still follows the font it was given or
// inherits. Narrower than half its width, letters would run together, and it goes no further.
QFont CondensedToFit(const QFont& design, const QFont& drawn, const QString& text, double room);

// design with only the pixel size and stretch its own at which the ink of text, drawn in a line
// centred in room and cut at its edges as a style draws a button's caption, is whole: the size of
// drawn, the font the control draws with, where it fits; else the largest smaller size whose
// ink is as tall as room; condensed where it is wider.
QFont CaptionFittingIn(const QFont& design, QFont drawn, const QString& text, const QRect& room);
