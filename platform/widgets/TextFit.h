// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QRect>
#include <QString>

// The font for a text box to draw text in so that it fits a width of room pixels. drawn is the
// font the box would draw with unfitted; where text is too wide in it, the font is condensed
// (its stretch lowered) until it fits, but never below half its width, where letters would run
// together. The result is design with that stretch set, if any, so that every other attribute
// still follows the font the box was given or inherits.
QFont CondensedToFit(const QFont& design, const QFont& drawn, const QString& text, double room);

// The font for a button to draw its caption, text, in so that the ink is whole inside room, the
// rectangle the style centres the caption's line in and cuts it at. drawn is the font the
// button would draw with unfitted, sized in pixels or in points. Where the ink is too tall, the
// font is made smaller, but never below three fifths of its size; where it is then too wide, it
// is condensed, but never below half its width. The result is design with that size and stretch
// set, if any.
QFont CaptionFittingIn(const QFont& design, QFont drawn, const QString& text, const QRect& room);
