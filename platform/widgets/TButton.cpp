// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TButton.h"

#include "DesignColors.h"

TButton::TButton(QWidget* owner) : QPushButton(owner)
{
    setAutoDefault(false);
    setDefault(false);
    DesignColors::Keep(*this);
    connect(this, &QPushButton::clicked, this, [this] { FireEvent(OnClick, this); });
}

void TButton::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void TButton::SetCaption(const QString& caption)
{
    QString escaped = caption;
    setText(escaped.replace('&', "&&"));
}

QString TButton::Caption() const
{
    return text().replace("&&", "&");
}

void TButton::SetFont(const TFont& font)
{
    ApplyFont(*this, font, {QPalette::ButtonText});
}
