// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QPalette>
#include <initializer_list>

class QWidget;

// The colours the design fixes for a control, whatever the desktop's colour scheme: its text
// colours and the backgrounds it paints itself. The control's palette holds them as they are
// drawn. A text colour that the scheme's background would leave faint, in any colour group,
// moves in lightness, its hue kept, until it reads at 4.5:1, or as well as on Qt's own light
// palette where the design has less there; this is worked out again on every change of the
// palette. A control that fixes no text colour of its own takes its window's.
namespace DesignColors {

void Set(QWidget& control, std::initializer_list<QPalette::ColorRole> roles, const QColor& color);
// Keeps the control's text readable from now on, in the colours it or its window fix.
void Keep(QWidget& control);

} // namespace DesignColors
