// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "RegionalSettings.h"
#include "TButton.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "WallClock.h"

// The main window: a number goes in Edit1, "Elabora" tests it, the verdict, the start and end
// times and the first factor found come out in Edit2, Edit3, Edit4 and Edit5.
class TForm1 : public TForm {
    Q_OBJECT
public:
    explicit TForm1(const RegionalSettings& formatSettings, WallClock clock = SystemWallClock());

    TLabel* Label1;
    TLabel* Label2;
    TEdit* Edit1;
    TEdit* Edit2;
    TLabel* Label3;
    TButton* Button1;
    TButton* Button2;
    TEdit* Edit3;
    TEdit* Edit4;
    TEdit* Edit5;
    TLabel* Label4;

    void Button2Click(QObject* Sender);
    void Button1Click(QObject* Sender);
    void Edit1Change(QObject* Sender);

private:
    QString TimeOfDayNow() const;

    RegionalSettings formatSettings_;
    WallClock clock_;
};
