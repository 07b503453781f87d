// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "WholeOnScreen.h"

#include <algorithm>

namespace {

// The max comes last, so a length longer than the span starts at spanStart: for a span from 0 to
// 100 and a length of 120, min gives -20 and max brings it back to 0.
int WithinSpan(int start, int length, int spanStart, int spanLength)
{
    return std::max(spanStart, std::min(start, spanStart + spanLength - length));
}

} // namespace

QRect WholeOnScreen(const QRect& frame, const QRect& available)
{
    // Without this, a null area would pull the frame to its top left corner.
    if (available.isEmpty()) {
        return frame;
    }
    return QRect(QPoint(WithinSpan(frame.x(), frame.width(), available.x(), available.width()),
                        WithinSpan(frame.y(), frame.height(), available.y(), available.height())),
                 frame.size());
}
