// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "KeepsItsLook.h"
#include "TFont.h"

#include <QLabel>

// An opaque, single-line, left-aligned caption whose size follows its text, in the design's
// colours, its text kept readable on whatever background the desktop's scheme gives it.
class TLabel : public KeepsItsLook<QLabel, QPalette::WindowText, ControlSize::FollowsText,
                                   TextBackdrop::Flat> {
    Q_OBJECT
public:
    explicit TLabel(QWidget* owner);

    void SetBounds(int left, int top, int width, int height);
    void SetCaption(const QString& caption);
    // With no font of its own, the label follows its form's font and text colour.
    void SetFont(const TFont& font);
    void SetColor(const QColor& color);

private:
    void FitText() override;
};
