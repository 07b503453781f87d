// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TButton.h"

#include "ReadableText.h"
#include "TextFit.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

TButton::TButton(QWidget* owner) : QPushButton(owner)
{
    setAutoDefault(false);
    setDefault(false);
    KeepReadable();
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
    CondenseToFit();
}

QString TButton::Caption() const
{
    return text().replace("&&", "&");
}

void TButton::SetFont(const TFont& font)
{
    designFont_ = ToQFont(font);
    designText_ = font.Color;
    setFont(designFont_);
    KeepReadable();
}

void TButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
        CondenseToFit();
        break;
    case QEvent::StyleChange:
        CondenseToFit();
        KeepReadable();
        break;
    case QEvent::PaletteChange:
        KeepReadable();
        break;
    default:
        break;
    }
}

void TButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    CondenseToFit();
    // A style may shade a face of another size otherwise.
    KeepReadable();
}

QStyleOptionButton TButton::FaceOption(const QPalette& palette, QPalette::ColorGroup group) const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = palette;
    option.palette.setCurrentColorGroup(group);
    return option;
}

void TButton::CondenseToFit()
{
    // The room the style leaves for the caption on the face, as QPushButton's paint code asks it.
    const QStyleOptionButton option = FaceOption(palette(), QPalette::Active);
    const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // Qt sends no font change for the font the button has already, which ends the change this
    // sends.
    setFont(CaptionFittingIn(designFont_, UnfittedFont(), text().replace("&&", "&"), room));
}

// The font SetFont gave the button, or else its form's, as it was before any fitting.
QFont TButton::UnfittedFont() const
{
    const QFont inherited =
        parentWidget() != nullptr ? parentWidget()->font() : QApplication::font(this);
    return designFont_.resolve(inherited);
}

// The face the style paints, shaded as it may be, at the button's size, where the caption goes.
std::vector<QColor> TButton::BehindText(const QPalette& palette, QPalette::ColorGroup group) const
{
    const QStyleOptionButton option = FaceOption(palette, group);
    const QRect text = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    return PaintedBehindText(size(), palette.color(group, QPalette::Window), text,
                             fontMetrics().height(), [&](QPainter& painter) {
                                 style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter,
                                                      this);
                             });
}

void TButton::KeepReadable()
{
    QPalette own;
    own.setResolveMask(0);
    SetReadableText(own, QPalette::ButtonText,
                    designText_.value_or(InheritedColor(*this, QPalette::ButtonText)), palette(),
                    QtLightPalette(), [this](const QPalette& palette, QPalette::ColorGroup group) {
                        return BehindText(palette, group);
                    });
    // Qt sends no palette change for the palette the button has already.
    setPalette(own);
}
