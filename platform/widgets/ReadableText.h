// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPalette>
#include <functional>
#include <vector>

class QPainter;
class QStyleOption;
class QRect;
class QSize;
class QWidget;

// Gives the colours a control's style paints behind its text in one colour group of a palette:
// those down the middle of where the text goes.
using Backdrop = std::function<std::vector<QColor>(const QPalette&, QPalette::ColorGroup)>;

// Qt's own light palette, built from its window grey, on which the design's colours were chosen.
QPalette QtLightPalette();

// Gives own, in each colour group, a colour for role that reads on what backdrop finds behind the
// text in palette. It starts from design's colour for role in that group and keeps it wherever
// it reads: on Qt's light palette, designLight, it is always kept. Elsewhere it is moved in
// lightness, its hue kept, just far enough to read at 4.5:1. On a backdrop lighter than the
// text, a colour that reads at less than 4.5:1 on Qt's light palette need only read as well as
// it does there.
void SetReadableText(QPalette& own, QPalette::ColorRole role, const QPalette& design,
                     const QPalette& palette, const QPalette& designLight,
                     const Backdrop& backdrop);

// Sets option to draw as its control would in one colour group of palette: disabled in the
// Disabled group, in a window not active in the Inactive one. A style may paint a face otherwise
// in those states, not only in other colours.
void DrawInColourGroup(QStyleOption& option, const QPalette& palette, QPalette::ColorGroup group);

// The palette a control draws with where it sets no colour of its own, as Qt hands palettes down:
// its class's palette, with the roles its parent and the parent's own ancestors set on top.
QPalette InheritedPalette(const QWidget& control);

// The distinct colours that paint leaves behind a control's text. paint draws on an image of
// the control's size filled with underneath; the colours are then read down the middle of
// textArea, over the lineHeight pixels where the text's line is centred in it.
std::vector<QColor> PaintedBehindText(const QSize& size, const QColor& underneath,
                                      const QRect& textArea, int lineHeight,
                                      const std::function<void(QPainter&)>& paint);
