// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <span>

// WCAG 2 arithmetic: the relative luminance of an sRGB colour, and the contrast ratio of two,
// from 1 (the same) to 21 (black on white).
double RelativeLuminance(const QColor& color);
double ContrastRatio(const QColor& first, const QColor& second);

// A colour for text that reads at goal or more on every one of backgrounds: text itself where it
// does already; else text's hue and saturation with its lightness moved as little as reaches
// goal. Where no lightness reaches goal: black or white, whichever reads better on the
// background it reads worst on.
QColor ReadableOn(const QColor& text, std::span<const QColor> backgrounds, double goal);
QColor ReadableOn(const QColor& text, const QColor& background, double goal);
