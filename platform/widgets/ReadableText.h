// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPalette>
#include <functional>
#include <vector>

class QPainter;
class QRect;
class QSize;
class QWidget;

// What a control's style paints behind its text in one colour group of a palette: the colours
// down the middle of where its text goes.
using Backdrop = std::function<std::vector<QColor>(const QPalette&, QPalette::ColorGroup)>;

// Qt's own light palette, built from its window grey, on which the design's colours were chosen.
QPalette QtLightPalette();

// Sets role in every colour group of own to design's colour as it must be drawn on palette,
// whose backdrop is behind it. On Qt's light palette, designLight, that is design itself.
// Elsewhere it moves in lightness, its hue kept, until it reads at 4.5:1; on a backdrop lighter
// than the text, a design colour that has less than that on Qt's light palette needs only what
// it has there.
void SetReadableText(QPalette& own, QPalette::ColorRole role, const QColor& design,
                     const QPalette& palette, const QPalette& designLight,
                     const Backdrop& backdrop);

// The colour a control that fixes none of its own takes for role: its parent's, as Qt's palette
// inheritance would hand it down.
QColor InheritedColor(const QWidget& control, QPalette::ColorRole role);

// Paints, at the control's own size on underneath, what paint draws, and reads the distinct
// colours down the middle of the line of lineHeight pixels that is centred in textArea, as a
// control's text is.
std::vector<QColor> PaintedBehindText(const QSize& size, const QColor& underneath,
                                      const QRect& textArea, int lineHeight,
                                      const std::function<void(QPainter&)>& paint);
