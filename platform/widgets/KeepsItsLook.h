// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QEvent>
#include <QFont>
#include <QPaintEvent>
#include <QPalette>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QShowEvent>

// How a control and its text are fitted to each other, and so what its look follows.
enum class Fitting {
    // The control takes the size its text needs, and its text's colour is read over a background
    // of one colour: neither follows the control's size, nor the text's colour its font.
    SizeToText,
    // The text is fitted to the room the style leaves at the control's size, and its colour is
    // read over the face the style paints there, under the rows the font covers.
    TextToSize,
};

// A Qt control that works out its look, its fit and its text's colour, when it is shown and once
// after each change from then on, not for every change before it is first drawn.
template <class QtControl, Fitting fitting> class KeepsItsLook : public QtControl {
public:
    using QtControl::QtControl;

protected:
    // Fits the control and its text to each other, as the control does it.
    virtual void FitText() = 0;
    // Gives the text a colour that reads on what is drawn behind it.
    virtual void KeepReadable() = 0;

    void MarkFitStale() { fitStale_ = true; }
    void MarkColourStale() { colourStale_ = true; }

    // Takes the design's font, and designColours, the palette that holds the design's colours as
    // they are until the look is worked out: one change of look, worked out once.
    void TakeDesignFont(const QFont& font, const QPalette& designColours)
    {
        {
            const QScopedValueRollback changing(workingOutLook_, true);
            this->setFont(font);
            this->setPalette(designColours);
        }
        fitStale_ = true;
        colourStale_ = true;
        WorkOutLookIfShown();
    }

    // Takes designColours, the palette that holds the design's colours as they are until the
    // look is worked out.
    void TakeDesignColours(const QPalette& designColours)
    {
        {
            const QScopedValueRollback changing(workingOutLook_, true);
            this->setPalette(designColours);
        }
        colourStale_ = true;
        WorkOutLookIfShown();
    }

    void WorkOutLookIfShown()
    {
        // Qt draws no hidden widget: until the control is shown its look can wait, however many
        // changes come first.
        if (this->isVisible()) {
            WorkOutLook();
        }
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
            if constexpr (fitting == Fitting::TextToSize) {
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
        if constexpr (fitting == Fitting::TextToSize) {
            fitStale_ = true;
            // A style may shade a face of another size otherwise.
            colourStale_ = true;
            WorkOutLookIfShown();
        }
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
        if constexpr (fitting == Fitting::TextToSize) {
            WorkOutLook();
        }
        QtControl::paintEvent(event);
    }

private:
    void WorkOutLook()
    {
        const QScopedValueRollback working(workingOutLook_, true);
        if (fitStale_) {
            FitText();
        }
        if (colourStale_) {
            KeepReadable();
        }
        fitStale_ = false;
        colourStale_ = false;
    }

    bool fitStale_ = true;
    bool colourStale_ = true;
    // Set while the control changes its own font, size or palette, changes it has no need to
    // answer.
    bool workingOutLook_ = false;
};
