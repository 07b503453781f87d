// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "WholeText.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <cstdio>

namespace {

// The pixels that the text changes.
struct Ink {
    QRect bounds;
};

template <class Control> Ink InkOf(Control& control)
{
    const QImage with = control.grab().toImage();
    const QString text = control.text();
    control.setText(QString());
    const QImage without = control.grab().toImage();
    control.setText(text);
    Ink ink;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) != without.pixel(x, y)) {
                ink.bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The same text in the same font, colours and style, with room to spare: an even number of
// pixels more each way, so that the centred text lands on whole pixels as in the control.
template <class Control> Ink InkWithRoom(const Control& control)
{
    Control roomy(control.text());
    roomy.setStyle(control.style());
    roomy.setFont(control.font());
    roomy.setPalette(control.palette());
    roomy.setAutoFillBackground(control.autoFillBackground());
    roomy.resize(control.size() + QSize(40, 20));
    if constexpr (std::is_same_v<Control, QLabel>) {
        roomy.setAlignment(control.alignment());
    }
    return InkOf(roomy);
}

bool SameInk(const Ink& drawn, const Ink& roomy, const char* what, const QString& text)
{
    // A text cut at an edge covers less. Counting its pixels would not do: where it crosses a
    // line of the face in its own colour, it changes none there.
    const bool same = drawn.bounds.size() == roomy.bounds.size();
    if (!same) {
        std::printf("%s \"%s\" covers %d x %d pixels, %d x %d with room to spare\n", what,
                    qPrintable(text), drawn.bounds.width(), drawn.bounds.height(),
                    roomy.bounds.width(), roomy.bounds.height());
    }
    return same;
}

} // namespace

bool ShowsTheWholeText(QLineEdit& box)
{
    const int cursor = box.cursorPosition();
    box.setCursorPosition(0);
    const QImage start = box.grab().toImage();
    box.setCursorPosition(static_cast<int>(box.text().size()));
    const QImage end = box.grab().toImage();
    box.setCursorPosition(cursor);
    return start == end;
}

bool DrawsItsWholeText(QLabel& label)
{
    return SameInk(InkOf(label), InkWithRoom(label), "label", label.text());
}

bool DrawsItsWholeText(QPushButton& button)
{
    const Ink drawn = InkOf(button);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    // A pixel either side for antialiasing.
    const bool inRoom =
        drawn.bounds.left() >= room.left() - 1 && drawn.bounds.right() <= room.right() + 1;
    if (!inRoom) {
        std::printf("button \"%s\" draws its text across x %d to %d, past its room, %d to %d\n",
                    qPrintable(button.text()), drawn.bounds.left(), drawn.bounds.right(),
                    room.left(), room.right());
    }
    return SameInk(drawn, InkWithRoom(button), "button", button.text()) && inRoom;
}
