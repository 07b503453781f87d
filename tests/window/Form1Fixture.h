// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ErrorBox.h"
#include "TForm1.h"

#include <QAbstractButton>
#include <QString>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The main window, shown and active, with a clock that starts at 09:05:03 UTC and moves on one
// second each time it is read.
class Form1Fixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    RegionalSettings Settings() const;
    void CreateForm(const RegionalSettings& settings);

    void TypeInEdit1(const QString& text);
    void ReplaceEdit1(const QString& text);
    void PressElabora();

    struct ErrorBoxSeen {
        bool Shown = false;
        QString Caption;
        // The message as the box shows it, in its label or its text view.
        QString Text;
        bool StopIcon = false;
        Qt::TextFormat Format = Qt::AutoText;
        int ButtonCount = 0;
    };
    // Presses "Elabora", reads the error box it brings up, lets inspect look at it while it is
    // shown and closes it with OK.
    ErrorBoxSeen PressElaboraExpectingErrorBox(const std::function<void(ErrorBox&)>& inspect = {});

    // The box's OK button, the one button there is.
    static QAbstractButton* OkButton(const ErrorBox& box);

    std::unique_ptr<TForm1> form;
    int clockReads = 0;
    // Called each time the window reads the clock, before the instant is returned.
    std::function<void()> onClockRead;
};
