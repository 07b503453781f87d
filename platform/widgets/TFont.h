// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <initializer_list>

class QWidget;

struct TFont {
    QString Name;
    // Character height in pixels at 96 pixels per inch.
    int Height = 0;
    bool Bold = false;
    bool Underline = false;
    QColor Color;
};

// Sets the widget's font and paints its text, the palette roles textRoles, in the font's colour,
// kept readable on the colour scheme's backgrounds (see DesignColors).
void ApplyFont(QWidget& widget, const TFont& font,
               std::initializer_list<QPalette::ColorRole> textRoles);
