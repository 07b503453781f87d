// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TLabel.h"

#include "ReadableText.h"

#include <QEvent>

TLabel::TLabel(QWidget* owner) : QLabel(owner)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setAutoFillBackground(true);
    KeepReadable();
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
    designText_ = font.Color;
    setFont(ToQFont(font));
    KeepReadable();
}

void TLabel::SetColor(const QColor& color)
{
    designBackground_ = color;
    KeepReadable();
}

void TLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        FitToCaption();
        break;
    case QEvent::PaletteChange:
        KeepReadable();
        break;
    default:
        break;
    }
}

void TLabel::FitToCaption()
{
    resize(sizeHint());
}

void TLabel::KeepReadable()
{
    // Only the roles the design fixes are the label's own, so that the rest follows the scheme.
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
    SetReadableText(own, QPalette::WindowText,
                    designText_.value_or(InheritedColor(*this, QPalette::WindowText)),
                    own.resolve(palette()), light, background);
    // Qt sends no palette change for a palette that is already the label's, which ends the
    // change this sends.
    setPalette(own);
}
