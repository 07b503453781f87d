// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TFont.h"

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

    QPalette palette = widget.palette();
    for (const QPalette::ColorRole role : textRoles) {
        palette.setColor(role, font.Color);
    }
    widget.setPalette(palette);
}
