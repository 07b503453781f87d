// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

class QGridLayout;
class QLabel;
class QScreen;
class QTextEdit;

// A modal alert with the style's stop icon, the message and OK, laid out as Qt's message box lays
// out its own. It is sized once, before it is shown, to fit its screen's available area; a message
// too long for that scrolls inside the box, whole, selectable and wrapped anywhere. Ctrl+C copies
// the whole message, and a screen reader reads it from the label, or from the alert's
// description where a text view shows it.
class ErrorBox : public QDialog {
    Q_OBJECT
public:
    ErrorBox(const QString& title, const QString& message, QWidget* parent);

    const QString& Message() const { return message_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Fit(const QScreen& screen);
    bool FitsAsLabel(int screenWidth, const QSize& room);
    void ScrollTheMessage(const QSize& room, int width);
    int LayoutMinimumWidth();
    QSize FrameExtent() const;

    QString message_;
    QGridLayout* grid_ = nullptr;
    QLabel* label_ = nullptr;
};
