// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TFont.h"

QFont ToQFont(const TFont& font)
{
    QFont qfont(font.Name);
    qfont.setPixelSize(font.Height);
    qfont.setBold(font.Bold);
    qfont.setUnderline(font.Underline);
    return qfont;
}
