// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TLabel.h"

TLabel::TLabel(QWidget* owner) : KeepsItsLook(owner)
{
    // By default QLabel guesses the format, and would draw a caption that looks like markup as
    // rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAutoFillBackground(true);
}

void TLabel::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
    RefitText();
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    RefitText();
}

void TLabel::SetFont(const TFont& font)
{
    TakeDesignFont(ToQFont(font), font.Color);
}

void TLabel::SetColor(const QColor& color)
{
    TakeDesignColour(QPalette::Window, color);
}

// The label takes the size its caption needs.
void TLabel::FitText()
{
    // Only the size changes, not the position: the width and height given to SetBounds do not
    // outlast a fit.
    resize(sizeHint());
}
