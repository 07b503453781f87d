// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TextFit.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// Narrower than this, letters run together.
constexpr int NarrowestStretch = 50;

// The ink of text in font, its underline included, on a line that starts at 0 and whose top is
// at 0.
QRectF LineInk(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    QRectF ink = metrics.tightBoundingRect(text);
    if (font.underline()) {
        // The underline runs the whole line, from its start to where its letters advance to.
        ink.setBottom(std::max(ink.bottom(), metrics.underlinePos() + metrics.lineWidth()));
        ink.setLeft(std::min(ink.left(), 0.0));
        ink.setRight(std::max(ink.right(), metrics.horizontalAdvance(text)));
    }
    return ink.translated(0, metrics.ascent());
}

bool InkFitsHeight(const QFont& font, const QString& text, int height)
{
    const QRectF ink = LineInk(font, text);
    const double lineTop = (height - QFontMetricsF(font).height()) / 2;
    return lineTop + ink.top() >= 0 && lineTop + ink.bottom() <= height;
}

// The least width that holds the ink of text, in font, when its line is centred in it. Letters
// may stand out past the line's ends or stop short of them, and not alike at both ends.
double CentredInkWidth(const QFont& font, const QString& text)
{
    const QRectF ink = LineInk(font, text);
    const double middle = QFontMetricsF(font).horizontalAdvance(text) / 2;
    return 2 * std::max(middle - ink.left(), ink.right() - middle);
}

double TextNeeds(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    return std::ceil(metrics.horizontalAdvance(text)) + std::max(0.0, -metrics.minLeftBearing()) +
           std::max(0.0, -metrics.minRightBearing());
}

// The widest stretch, from unstretched down to the narrowest, at which widthOf(font) is within
// room: first the share of the width that fits, then narrower a step at a time, since bearings and
// hinting do not shrink quite in proportion.
template <class WidthOf> int StretchWithin(QFont font, double room, const WidthOf& widthOf)
{
    font.setStretch(QFont::Unstretched);
    const double needs = widthOf(font);
    if (needs <= room) {
        return QFont::Unstretched;
    }
    int stretch = std::max(NarrowestStretch, static_cast<int>(100 * room / needs));
    font.setStretch(stretch);
    while (stretch > NarrowestStretch && widthOf(font) > room) {
        font.setStretch(--stretch);
    }
    return stretch;
}

// design with the stretch that fitting gave it as its own.
QFont WithOwnStretch(QFont design, int stretch)
{
    if (stretch != QFont::Unstretched) {
        design.setStretch(stretch);
    }
    return design;
}

} // namespace

QFont CondensedToFit(const QFont& design, const QFont& drawn, const QString& text, double room)
{
    // An empty text draws nothing: measuring it would only load the font.
    if (text.isEmpty()) {
        return design;
    }
    return WithOwnStretch(design, StretchWithin(drawn, room, [&](const QFont& font) {
                              return TextNeeds(font, text);
                          }));
}

QFont CaptionFittingIn(const QFont& design, QFont drawn, const QString& text, const QRect& room)
{
    // Smaller than this, a caption no longer reads as the design's.
    constexpr double SmallestShare = 0.6;
    drawn.setStretch(QFont::Unstretched);
    // A font sized in points, such as the desktop's, is made smaller a pixel at a time too.
    const int designSize = drawn.pixelSize() > 0 ? drawn.pixelSize() : QFontInfo(drawn).pixelSize();
    int size = designSize;
    while (size > designSize * SmallestShare && !InkFitsHeight(drawn, text, room.height())) {
        drawn.setPixelSize(--size);
    }
    // The style centres the caption's line in room, and cuts what lies outside.
    const int stretch = StretchWithin(
        drawn, room.width(), [&](const QFont& font) { return CentredInkWidth(font, text); });
    QFont fitting = WithOwnStretch(design, stretch);
    if (size != designSize) {
        fitting.setPixelSize(size);
    }
    return fitting;
}
