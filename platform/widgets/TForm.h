// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "TFont.h"

#include <QWidget>

// A top-level window whose controls keep their place and size when it is resized. It opens where
// it is placed, or moved just enough to be whole on a screen too small for that place.
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    // The outer frame, the window manager's decoration included.
    void SetBounds(int left, int top, int width, int height);
    void SetColor(const QColor& color);
    // The font and text colour of every control that sets none of its own.
    void SetFont(const TFont& font);

protected:
    bool event(QEvent* event) override;

private:
    // The decoration's size is known only once the window manager has framed the window.
    void FitFrameOnce();
    // The form draws no text of its own: its palette hands the design's text colour down to the
    // controls, which each keep it readable on what they draw.
    void SetOwnPalette();

    QSize outerSize_;
    bool frameFitted_ = false;
    QColor designBackground_;
    QColor designText_;
};
