// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <span>

// WCAG 2 arithmetic: the relative luminance of an sRGB colour, and the contrast ratio of two,
// from 1 (the same) to 21 (black on white).
double RelativeLuminance(const QColor& color);
double ContrastRatio(const QColor& first, const QColor& second);

// The colour of text's hue and saturation whose lightness is nearest text's own and whose
// contrast on each of the backgrounds reaches goal; text itself when it does already. Where no
// lightness reaches goal, black or white, whichever has the more on the least of them.
QColor ReadableOn(const QColor& text, std::span<const QColor> backgrounds, double goal);
QColor ReadableOn(const QColor& text, const QColor& background, double goal);
