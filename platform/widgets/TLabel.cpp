// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TLabel.h"

#include "ReadableText.h"

#include <QEvent>
#include <QScopedValueRollback>

TLabel::TLabel(QWidget* owner) : QLabel(owner)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAutoFillBackground(true);
}

void TLabel::SetBounds(int left, int top, int width, int height)
{
    setGeometry(left, top, width, height);
    sizeStale_ = true;
    WorkOutLookIfShown();
}

void TLabel::SetCaption(const QString& caption)
{
    setText(caption);
    sizeStale_ = true;
    WorkOutLookIfShown();
}

void TLabel::SetFont(const TFont& font)
{
    designText_ = font.Color;
    {
        // One change of look, worked out once below.
        const QScopedValueRollback changing(workingOutLook_, true);
        setFont(ToQFont(font));
        // Until the label works out its look, its palette holds the design's colours as they are.
        setPalette(DesignPalette());
    }
    sizeStale_ = true;
    colourStale_ = true;
    WorkOutLookIfShown();
}

void TLabel::SetColor(const QColor& color)
{
    designBackground_ = color;
    {
        const QScopedValueRollback changing(workingOutLook_, true);
        setPalette(DesignPalette());
    }
    colourStale_ = true;
    WorkOutLookIfShown();
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (workingOutLook_) {
        return;
    }
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        sizeStale_ = true;
        break;
    case QEvent::PaletteChange:
        colourStale_ = true;
        break;
    default:
        return;
    }
    WorkOutLookIfShown();
}

void TLabel::showEvent(QShowEvent* event)
{
    // Qt sends a show event before it draws a label that was hidden.
    WorkOutLook();
    QLabel::showEvent(event);
}

void TLabel::WorkOutLookIfShown()
{
    // Qt draws no hidden widget: until the label is shown its look can wait, however many
    // changes come first.
    if (isVisible()) {
        WorkOutLook();
    }
}

void TLabel::WorkOutLook()
{
    const QScopedValueRollback working(workingOutLook_, true);
    if (sizeStale_) {
        resize(sizeHint());
    }
    if (colourStale_) {
        KeepReadable();
    }
    sizeStale_ = false;
    colourStale_ = false;
}

// Only the roles the design fixes are the label's own, so that the rest follows the scheme.
QPalette TLabel::DesignPalette() const
{
    QPalette own;
    own.setResolveMask(0);
    if (designBackground_) {
        own.setColor(QPalette::Window, *designBackground_);
    }
    if (designText_) {
        own.setColor(QPalette::WindowText, *designText_);
    }
    return own;
}

void TLabel::KeepReadable()
{
    QPalette own;
    own.setResolveMask(0);
    QPalette light = QtLightPalette();
    if (designBackground_) {
        own.setColor(QPalette::Window, *designBackground_);
        light.setColor(QPalette::Window, *designBackground_);
    }
    // An opaque label is its background colour all over.
    const Backdrop background = [](const QPalette& palette, QPalette::ColorGroup group) {
        return std::vector<QColor>{palette.color(group, QPalette::Window)};
    };
    SetReadableText(own, QPalette::WindowText, DesignPalette().resolve(InheritedPalette(*this)),
                    own.resolve(palette()), light, background);
    setPalette(own);
}
