// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TextFit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

// The ink of text in font, its underline included, from the top of the line it is drawn in.
QRectF LineInk(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    QRectF ink = metrics.tightBoundingRect(text);
    if (font.underline()) {
        ink.setBottom(std::max(ink.bottom(), metrics.underlinePos() + metrics.lineWidth()));
    }
    return ink.translated(0, metrics.ascent());
}

bool InkFitsHeight(const QFont& font, const QString& text, int height)
{
    const QRectF ink = LineInk(font, text);
    const double lineTop = (height - QFontMetricsF(font).height()) / 2;
    return lineTop + ink.top() >= 0 && lineTop + ink.bottom() <= height;
}

double TextNeeds(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    return std::ceil(metrics.horizontalAdvance(text)) + std::max(0.0, -metrics.minLeftBearing()) +
           std::max(0.0, -metrics.minRightBearing());
}

int StretchToFit(QFont font, const QString& text, double room)
{
    // Narrower than this, letters run together.
    constexpr int NarrowestStretch = 50;
    // An empty text draws nothing: measuring it would only load the font.
    if (text.isEmpty()) {
        return QFont::Unstretched;
    }
    font.setStretch(QFont::Unstretched);
    const double needs = TextNeeds(font, text);
    if (needs <= room) {
        return QFont::Unstretched;
    }
    int stretch = std::max(NarrowestStretch, static_cast<int>(100 * room / needs));
    font.setStretch(stretch);
    // Bearings and hinting do not shrink quite in proportion.
    while (stretch > NarrowestStretch && TextNeeds(font, text) > room) {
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
    return WithOwnStretch(design, StretchToFit(drawn, text, room));
}

QFont CaptionFittingIn(const QFont& design, QFont drawn, const QString& text, const QRect& room)
{
    // Smaller than this, a caption no longer reads as the design's.
    constexpr double SmallestShare = 0.6;
    drawn.setStretch(QFont::Unstretched);
    const int designSize = drawn.pixelSize();
    int size = designSize;
    while (size > designSize * SmallestShare && !InkFitsHeight(drawn, text, room.height())) {
        drawn.setPixelSize(--size);
    }
    // The caption is centred, so only its ink, not the room its letters advance by, must fit.
    const double width = std::ceil(LineInk(drawn, text).width());
    int stretch = QFont::Unstretched;
    if (width > room.width()) {
        stretch = StretchToFit(drawn, text, TextNeeds(drawn, text) * room.width() / width);
    }
    QFont fitting = WithOwnStretch(design, stretch);
    if (size != designSize) {
        fitting.setPixelSize(size);
    }
    return fitting;
}
