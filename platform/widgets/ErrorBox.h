// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>

class QTextEdit;

// A modal box with the stop icon that stays within its screen's available area. A message too
// long for that scrolls inside the box, whole and selectable; Ctrl+C still copies it all, and a
// screen reader reads it all.
class ErrorBox : public QMessageBox {
    Q_OBJECT
public:
    ErrorBox(const QString& title, const QString& message, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitTheScreen();
    bool LabelCutsTheMessage() const;
    void ScrollTheMessage();
    QSize FrameExtent() const;

    QTextEdit* scrollingMessage_ = nullptr;
};
