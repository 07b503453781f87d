// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#pragma once

#include "RegionalSettings.h"

#include <QApplication>
#include <QIcon>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

// The program's application object: prepares the platform, owns the windows, runs the event
// loop and reports failures that escape an event handler.
class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    const QString& Title() const { return title_; }
    void SetIcon(const QIcon& icon);
    // Read once at start-up.
    const RegionalSettings& FormatSettings() const { return formatSettings_; }

    // The first form created is the main window.
    template <class Form, class... Arguments> Form* CreateForm(Arguments&&... arguments)
    {
        auto form = std::make_unique<Form>(std::forward<Arguments>(arguments)...);
        Form* created = form.get();
        forms_.push_back(std::move(form));
        return created;
    }

    // Shows the main window and dispatches events until Terminate or the main window closes.
    int Run();
    void Terminate();

    // A modal box with the stop icon: the failure's message followed by ".", the title as
    // caption, shown as plain text whatever it contains.
    void ShowErrorBox(const std::exception& failure);

private:
    QApplication qt_;
    QString title_;
    RegionalSettings formatSettings_;
    std::vector<std::unique_ptr<QWidget>> forms_;
};

// The one application object, set while it exists.
extern TApplication* Application;
