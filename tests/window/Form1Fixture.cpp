// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Form1Fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

// 2026-12-16 09:05:03 UTC.
constexpr std::chrono::sys_seconds StartOfClock{std::chrono::seconds(1797411903)};

} // namespace

void Form1Fixture::SetUp()
{
    CreateForm(Settings());
}

void Form1Fixture::TearDown()
{
    form.reset();
}

RegionalSettings Form1Fixture::Settings() const
{
    RegionalSettings settings;
    settings.DecimalSeparator = ".";
    settings.Time.TwelveHourClock = false;
    settings.Time.LeadingZeroHour = true;
    return settings;
}

void Form1Fixture::CreateForm(const RegionalSettings& settings)
{
    form.reset();
    clockReads = 0;
    form = std::make_unique<TForm1>(settings, [this] {
        if (onClockRead) {
            onClockRead();
        }
        return std::chrono::system_clock::time_point(StartOfClock +
                                                     std::chrono::seconds(clockReads++));
    });
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
}

void Form1Fixture::TypeInEdit1(const QString& text)
{
    QTest::keyClicks(form->Edit1, text);
}

void Form1Fixture::ReplaceEdit1(const QString& text)
{
    form->Edit1->selectAll();
    QTest::keyClick(form->Edit1, Qt::Key_Delete);
    TypeInEdit1(text);
}

void Form1Fixture::PressElabora()
{
    QTest::mouseClick(form->Button1, Qt::LeftButton);
}

Form1Fixture::ErrorBox
Form1Fixture::PressElaboraExpectingErrorBox(const std::function<void(QMessageBox&)>& inspect)
{
    ErrorBox seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        poll.stop();
        seen.Shown = true;
        seen.Caption = box->windowTitle();
        seen.Text = box->text();
        seen.Icon = box->icon();
        seen.Format = box->textFormat();
        seen.ButtonCount = static_cast<int>(box->buttons().size());
        if (inspect) {
            inspect(*box);
        }
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    PressElabora();
    poll.stop();
    return seen;
}
