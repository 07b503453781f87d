// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

namespace TColors {

inline const QColor Maroon{128, 0, 0};
inline const QColor Red{255, 0, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Black{0, 0, 0};
inline const QColor Aqua{0, 255, 255};

// The desktop's colours, taken from the application palette: the active title bar maps to
// the highlight of active items, the background of edit boxes to the base colour, the
// button face to the button colour.
QColor ActiveCaption();
QColor Window();
QColor ButtonFace();

} // namespace TColors
