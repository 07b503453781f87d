// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TLabel.h"

#include "DesignColors.h"

TLabel::TLabel(QWidget* owner) : QLabel(owner)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAutoFillBackground(true);
    DesignColors::Keep(*this);
}

void TLabel::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
    FitToCaption();
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    FitToCaption();
}

void TLabel::SetFont(const TFont& font)
{
    ApplyFont(*this, font, {QPalette::WindowText});
    FitToCaption();
}

void TLabel::SetColor(const QColor& color)
{
    DesignColors::Set(*this, {QPalette::Window}, color);
}

void TLabel::FitToCaption()
{
    resize(sizeHint());
}
