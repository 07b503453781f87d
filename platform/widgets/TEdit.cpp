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
    designFont_ = ToQFont(font);
    designText_ = font.Color;
    TakeDesignFont(designFont_, DesignPalette());
}

void TEdit::SetText(const QString& text)
{
    setText(text);
    setCursorPosition(0);
    MarkFitStale();
    WorkOutLookIfShown();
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
    const QFont before = font();
    setFont(CondensedToFit(designFont_, before, text(), TextRoom() - 1));
    // The colour is read over the rows the text's line covers, which follow the font.
    if (font() != before) {
        MarkColourStale();
    }
}

// The colours of the panel the style draws, at the box's size, where the text goes.
std::vector<QColor> TEdit::BehindText(const QPalette& palette, QPalette::ColorGroup group) const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    option.palette = palette;
    option.palette.setCurrentColorGroup(group);
    const QRect text = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return PaintedBehindText(size(), palette.color(group, QPalette::Window), text,
                             fontMetrics().height(), [&](QPainter& painter) {
                                 style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter,
                                                        this);
                             });
}

// Only the role the design fixes is the box's own, so that the rest follows the scheme.
QPalette TEdit::DesignPalette() const
{
    QPalette own;
    own.setResolveMask(0);
    if (designText_) {
        own.setColor(QPalette::Text, *designText_);
    }
    return own;
}

void TEdit::KeepReadable()
{
    QPalette own;
    own.setResolveMask(0);
    SetReadableText(own, QPalette::Text, DesignPalette().resolve(InheritedPalette(*this)),
                    palette(), QtLightPalette(),
                    [this](const QPalette& palette, QPalette::ColorGroup group) {
                        return BehindText(palette, group);
                    });
    setPalette(own);
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason) {
        selectAll();
    }
}
