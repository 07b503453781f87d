// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

class QLabel;
class QLineEdit;
class QPushButton;

// Whether the box shows its whole text: a text that fits does not move when the box is asked to
// show its end rather than its start, and one that does not scrolls.
bool ShowsTheWholeText(QLineEdit& box);

// Whether the control's text covers as much as a copy of it with room to spare covers, and, on a
// button, lies inside the room the style leaves for the caption.
bool DrawsItsWholeText(QLabel& label);
bool DrawsItsWholeText(QPushButton& button);
