// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// Reads the application palette afresh on each call, so a colour kept by the caller does not
// follow a later change of the desktop's scheme.
QColor ActivePaletteColor(QPalette::ColorRole role)
{
    return QGuiApplication::palette().color(QPalette::Active, role);
}

} // namespace

namespace TColors {

QColor ActiveCaption()
{
    return ActivePaletteColor(QPalette::Highlight);
}
QColor Window()
{
    return ActivePaletteColor(QPalette::Base);
}
QColor ButtonFace()
{
    return ActivePaletteColor(QPalette::Button);
}

} // namespace TColors
