// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TEdit.h"

#include "ReadableText.h"
#include "TextFit.h"

#include <QFocusEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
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
    designFont_ = ToQFont(font);
    designText_ = font.Color;
    {
        // One change of look, worked out once below.
        const QScopedValueRollback changing(workingOutLook_, true);
        setFont(designFont_);
        // Until the box works out its look, its palette holds the design's colour as it is.
        setPalette(DesignPalette());
    }
    fitStale_ = true;
    colourStale_ = true;
    WorkOutLookIfShown();
}

void TEdit::SetText(const QString& text)
{
    setText(text);
    setCursorPosition(0);
    fitStale_ = true;
    WorkOutLookIfShown();
}

void TEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (workingOutLook_) {
        return;
    }
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        fitStale_ = true;
        colourStale_ = true;
        break;
    case QEvent::PaletteChange:
        colourStale_ = true;
        break;
    default:
        return;
    }
    WorkOutLookIfShown();
}

void TEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    fitStale_ = true;
    // A style may shade a larger panel otherwise.
    colourStale_ = true;
    WorkOutLookIfShown();
}

void TEdit::showEvent(QShowEvent* event)
{
    // Qt sends a show event before it draws a box that was hidden.
    WorkOutLook();
    QLineEdit::showEvent(event);
}

void TEdit::paintEvent(QPaintEvent* event)
{
    // A hidden box is drawn only when asked to be, by QWidget::render or grab: its look is
    // needed now.
    WorkOutLook();
    QLineEdit::paintEvent(event);
}

void TEdit::WorkOutLookIfShown()
{
    // Qt draws no hidden widget: until the box is shown its look can wait, however many changes
    // come first.
    if (isVisible()) {
        WorkOutLook();
    }
}

void TEdit::WorkOutLook()
{
    const QScopedValueRollback working(workingOutLook_, true);
    if (fitStale_) {
        CondenseToFit();
    }
    if (colourStale_) {
        KeepReadable();
    }
    fitStale_ = false;
    colourStale_ = false;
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

void TEdit::CondenseToFit()
{
    // One pixel goes to the cursor.
    const QFont before = font();
    setFont(CondensedToFit(designFont_, before, text(), TextRoom() - 1));
    // The colour is read over the rows the text's line covers, which follow the font.
    if (font() != before) {
        colourStale_ = true;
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
