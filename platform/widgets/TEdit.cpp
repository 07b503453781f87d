// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TEdit.h"

#include <QFocusEvent>
#include <limits>

TEdit::TEdit(QWidget* owner) : QLineEdit(owner)
{
    setFrame(true);
    // QLineEdit would silently cut a paste at 32,767 characters, and the verdict and the error
    // message must be those of the whole text.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textChanged, this, [this] { FireEvent(OnChange, this); });
}

void TEdit::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
}

void TEdit::SetFont(const TFont& font)
{
    ApplyFont(*this, font, {QPalette::Text});
}

void TEdit::SetText(const QString& text)
{
    setText(text);
    setCursorPosition(0);
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason) {
        selectAll();
    }
}
