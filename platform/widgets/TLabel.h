// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "TFont.h"

#include <QLabel>

// An opaque, single-line, left-aligned caption whose size follows its text.
class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* owner);

    void SetBounds(int left, int top, int width, int height);
    void SetCaption(const QString& caption);
    void SetFont(const TFont& font);
    void SetColor(const QColor& color);

private:
    void FitToCaption();
};
