// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TextFit.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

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

QFont CondensedToFit(const QFont& design, QFont drawn, const QString& text, double room)
{
    drawn.setStretch(QFont::Unstretched);
    const int stretch = StretchToFit(drawn, text, room);
    QFont condensed = design;
    if (stretch != QFont::Unstretched) {
        condensed.setStretch(stretch);
    }
    return condensed;
}
