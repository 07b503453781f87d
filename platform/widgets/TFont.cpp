// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TFont.h"

#include "DesignColors.h"

#include <QFont>
#include <QWidget>

void ApplyFont(QWidget& widget, const TFont& font,
               std::initializer_list<QPalette::ColorRole> textRoles)
{
    QFont qfont(font.Name);
    qfont.setPixelSize(font.Height);
    qfont.setBold(font.Bold);
    qfont.setUnderline(font.Underline);
    widget.setFont(qfont);

    DesignColors::Set(widget, textRoles, font.Color);
}
