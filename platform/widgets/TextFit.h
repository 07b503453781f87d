// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QRect>
#include <QString>

// The stretch at which text, in font, fits room pixels, the glyphs' overhang at either end
// included: QFont::Unstretched where it fits as it is; else the widest narrower stretch that
// fits, but no narrower than letters stay apart at.
int StretchToFit(QFont font, const QString& text, double room);

// The width text needs in font, its glyphs' overhang at either end included.
double TextNeeds(const QFont& font, const QString& text);

// design with only the stretch its own at which text fits room in drawn, the font the control
// draws with before any stretch: every other attribute still follows the font it was given or
// inherits.
QFont CondensedToFit(const QFont& design, QFont drawn, const QString& text, double room);

// design with only the pixel size and stretch its own at which the ink of text, drawn in a line
// centred in room and cut at its edges as a style draws a button's caption, is whole: the size of
// drawn, the font the control draws with, where it fits; else the largest smaller size whose
// ink is as tall as room; condensed where it is wider.
QFont CaptionFittingIn(const QFont& design, QFont drawn, const QString& text, const QRect& room);
