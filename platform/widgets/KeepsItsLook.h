// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ReadableText.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QPaintEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <vector>

// Where a control's size comes from: its text, or its owner, the text then fitted to that size.
enum class ControlSize {
    FollowsText,
    GivenByOwner,
};

// What the text is read against: one colour of the palette, or a face the style paints, which
// may be shaded and changes with the style, the control's size and the rows the text covers.
enum class TextBackdrop {
    Flat,
    StyledFace,
};

// A Qt control that keeps its design's font and colours wherever they read, and fits its text:
// the text in the design's colour for textRole where that reads on what is drawn behind it, and
// moved just enough to read where it does not. The look is worked out when the control is shown
// and then once for each change it follows, so that a window's many changes before it is first
// drawn cost nothing.
template <class QtControl, QPalette::ColorRole textRole, ControlSize size, TextBackdrop backdrop>
class KeepsItsLook : public QtControl {
public:
    using QtControl::QtControl;

protected:
    // Fits the control and its text to each other, as the control does it.
    virtual void FitText() = 0;

    // The colours drawn behind the text in one colour group of palette; with a flat backdrop,
    // the palette's colour for the control's background.
    virtual std::vector<QColor> BehindText(const QPalette& palette,
                                           QPalette::ColorGroup group) const
    {
        return {palette.color(group, this->backgroundRole())};
    }

    // The design's font, which fitting may narrow or make smaller; with none set, the owner's.
    const QFont& DesignFont() const { return designFont_; }

    // Takes the design's font, and its colour for the text; with an invalid colour the text
    // follows its owner's.
    void TakeDesignFont(const QFont& font, const QColor& text)
    {
        designFont_ = font;
        if (text.isValid()) {
            designColours_.setColor(textRole, text);
        }
        {
            const QScopedValueRollback changing(workingOutLook_, true);
            this->setFont(font);
        }
        fitStale_ = true;
        colourStale_ = true;
        WorkOutLookIfShown();
    }

    // Takes the design's colour for one role other than the text's, such as the background.
    void TakeDesignColour(QPalette::ColorRole role, const QColor& color)
    {
        designColours_.setColor(role, color);
        colourStale_ = true;
        WorkOutLookIfShown();
    }

    // The text, or the room given for it, has changed.
    void RefitText()
    {
        fitStale_ = true;
        WorkOutLookIfShown();
    }

    void changeEvent(QEvent* event) override
    {
        QtControl::changeEvent(event);
        if (workingOutLook_) {
            return;
        }
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
            fitStale_ = true;
            if constexpr (backdrop == TextBackdrop::StyledFace) {
                colourStale_ = true;
            }
            break;
        case QEvent::PaletteChange:
            colourStale_ = true;
            break;
        default:
            return;
        }
        WorkOutLookIfShown();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QtControl::resizeEvent(event);
        if (workingOutLook_) {
            return;
        }
        if constexpr (size == ControlSize::GivenByOwner) {
            fitStale_ = true;
        }
        if constexpr (backdrop == TextBackdrop::StyledFace) {
            colourStale_ = true;
        }
        WorkOutLookIfShown();
    }

    void showEvent(QShowEvent* event) override
    {
        // Qt sends a show event before it draws a control that was hidden.
        WorkOutLook();
        QtControl::showEvent(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        // A hidden control is drawn only when asked to be, by QWidget::render or grab: its look
        // is needed now. A control whose size follows its text is not resized in the middle of a
        // draw.
        if constexpr (size == ControlSize::GivenByOwner) {
            WorkOutLook();
        }
        QtControl::paintEvent(event);
    }

private:
    void WorkOutLookIfShown()
    {
        // Qt draws no hidden widget: until the control is shown its look can wait, however many
        // changes come first.
        if (this->isVisible()) {
            WorkOutLook();
        }
    }

    void WorkOutLook()
    {
        const QScopedValueRollback working(workingOutLook_, true);
        if (fitStale_) {
            const QFont before = this->font();
            FitText();
            // A styled face is read under the rows the text covers, which follow the font.
            if (backdrop == TextBackdrop::StyledFace && this->font() != before) {
                colourStale_ = true;
            }
        }
        if (colourStale_) {
            KeepReadable();
        }
        fitStale_ = false;
        colourStale_ = false;
    }

    // The control's own palette: the design's colours, the text's moved where it must be to
    // read on what the control draws behind it with the palette it inherits.
    void KeepReadable()
    {
        QPalette own = designColours_;
        const QPalette drawn = designColours_.resolve(InheritedPalette(*this));
        SetReadableText(own, textRole, drawn, drawn, designColours_.resolve(QtLightPalette()),
                        [this](const QPalette& palette, QPalette::ColorGroup group) {
                            return BehindText(palette, group);
                        });
        this->setPalette(own);
    }

    static QPalette NoRoles()
    {
        QPalette none;
        none.setResolveMask(0);
        return none;
    }

    QFont designFont_;
    // Only the roles the design fixes are set, so that the rest follow the desktop's scheme.
    QPalette designColours_ = NoRoles();
    bool fitStale_ = true;
    bool colourStale_ = true;
    // Set while the control changes its own font, size or palette, changes it has no need to
    // answer.
    bool workingOutLook_ = false;
};
