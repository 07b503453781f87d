// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>
#include <QString>

struct TFont {
    QString Name;
    // Character height in pixels at 96 pixels per inch.
    int Height = 0;
    bool Bold = false;
    bool Underline = false;
    QColor Color;
};

// The font as Qt draws it; its colour is the control's to keep readable.
QFont ToQFont(const TFont& font);
