// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TEdit.h"

#include "DesignColors.h"

#include <QFocusEvent>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>
#include <limits>

TEdit::TEdit(QWidget* owner) : QLineEdit(owner)
{
    setFrame(true);
    DesignColors::Keep(*this);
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
    // The font change this sends must not condense the font the box had before.
    settingFont_ = true;
    ApplyFont(*this, font, {QPalette::Text});
    settingFont_ = false;
    designFont_ = this->font();
    CondenseToFit();
}

void TEdit::SetText(const QString& text)
{
    setText(text);
    setCursorPosition(0);
    CondenseToFit();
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

double TEdit::TextNeeds(const QFont& font) const
{
    const QFontMetricsF metrics(font);
    // One pixel for the cursor, and what glyphs may overhang at either end.
    return std::ceil(metrics.horizontalAdvance(text())) + 1 +
           std::max(0.0, -metrics.minLeftBearing()) + std::max(0.0, -metrics.minRightBearing());
}

void TEdit::CondenseToFit()
{
    // Setting the font sends a font change, which would come back here.
    if (settingFont_) {
        return;
    }
    // Narrower than this, letters run together.
    constexpr int NarrowestStretch = 50;
    // The box's font as drawn unstretched: its own, or the one it inherits.
    QFont measured = font();
    measured.setStretch(QFont::Unstretched);
    const double room = TextRoom();
    const double needs = TextNeeds(measured);
    int stretch = QFont::Unstretched;
    if (needs > room) {
        stretch = std::max(NarrowestStretch, static_cast<int>(100 * room / needs));
        measured.setStretch(stretch);
        // Bearings and hinting do not shrink quite in proportion.
        while (stretch > NarrowestStretch && TextNeeds(measured) > room) {
            measured.setStretch(--stretch);
        }
    }
    // Only the stretch is the box's own, so that every other attribute still follows the font
    // it was given or inherits.
    QFont condensed = designFont_;
    if (stretch != QFont::Unstretched) {
        condensed.setStretch(stretch);
    }
    settingFont_ = true;
    setFont(condensed);
    settingFont_ = false;
}

void TEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        CondenseToFit();
    }
}

void TEdit::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    CondenseToFit();
}

void TEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason) {
        selectAll();
    }
}
