// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TEdit.h"

#include "ReadableText.h"
#include "TextFit.h"

#include <QFocusEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <limits>

TEdit::TEdit(QWidget* owner) : KeepsItsLook(owner)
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
    TakeDesignFont(ToQFont(font), font.Color);
}

void TEdit::SetText(const QString& text)
{
    setText(text);
    setCursorPosition(0);
    RefitText();
}

// The width QLineEdit gives its text before it scrolls it, as its own paint code reckons it.
double TEdit::TextRoom() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    constexpr int HorizontalMargin = 2;
    return contents.width() - 2 * HorizontalMargin;
}

// The text condensed, as far as it stays legible, to the room the box leaves.
void TEdit::FitText()
{
    // One pixel goes to the cursor.
    setFont(CondensedToFit(DesignFont(), font(), text(), TextRoom() - 1));
}

// The colours of the panel the style draws, at the box's size, where the text goes.
std::vector<QColor> TEdit::BehindText(const QPalette& palette, QPalette::ColorGroup group) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    DrawInColourGroup(option, palette, group);
    const QRect text = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return PaintedBehindText(size(), palette.color(group, QPalette::Window), text,
                             fontMetrics().height(), [&](QPainter& painter) {
                                 style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter,
                                                        this);
                             });
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason) {
        selectAll();
    }
}
