// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "Form1Fixture.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// 2026-12-16 09:05:03 UTC.
constexpr std::chrono::sys_seconds StartOfClock{std::chrono::seconds(1797411903)};

} // namespace

void Form1Fixture::SetUp()
{
    CreateForm(Settings());
}

// Destroys the window while clockReads and onClockRead are still alive. The window's clock uses
// both through this, and as members declared after form they would otherwise be destroyed before
// it.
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

// Can be called again within a test: the old window goes first and the count restarts, so each new
// window starts at 09:05:03.
void Form1Fixture::CreateForm(const RegionalSettings& settings)
{
    form.reset();
    clockReads = 0;
    form = std::make_unique<TForm1>(settings, [this] {
        // Runs before the count goes up, so the hook sees in clockReads how many reads came
        // earlier: 0 at the first, which returns 09:05:03, and 1 at the second, which returns
        // 09:05:04.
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

QAbstractButton* Form1Fixture::OkButton(const ErrorBox& box)
{
    const auto* buttons = box.findChild<QDialogButtonBox*>();
    return buttons == nullptr ? nullptr : buttons->button(QDialogButtonBox::Ok);
}

// The box is read and closed from a timer, in the event loop that runs while the click in
// PressElabora is still being handled. The timer must therefore start before the click. If no box
// comes up, Shown stays false, which callers assert on first.
Form1Fixture::ErrorBoxSeen
Form1Fixture::PressElaboraExpectingErrorBox(const std::function<void(ErrorBox&)>& inspect)
{
    ErrorBoxSeen seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<ErrorBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        // Stopped before inspect runs, since inspect may process events and a further tick would
        // enter this handler again.
        poll.stop();
        seen.Shown = true;
        seen.Caption = box->windowTitle();
        // Holds for a message in a text view; a label without a picture overwrites it below with
        // its own format.
        seen.Format = Qt::PlainText;
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->pixmap().isNull()) {
                const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
                const QImage stop = box->style()
                                        ->standardIcon(QStyle::SP_MessageBoxCritical)
                                        .pixmap(QSize(size, size), box->devicePixelRatio())
                                        .toImage();
                seen.StopIcon = label->pixmap().toImage() == stop;
            } else {
                seen.Text = label->text();
                seen.Format = label->textFormat();
            }
        }
        // Read after the labels, so that the view's text wins where there is one.
        if (const auto* view = box->findChild<QTextEdit*>()) {
            seen.Text = view->toPlainText();
        }
        if (const auto* buttons = box->findChild<QDialogButtonBox*>()) {
            seen.ButtonCount = static_cast<int>(buttons->buttons().size());
        }
        if (inspect) {
            inspect(*box);
        }
        // inspect may already have closed the box, for instance with a key.
        if (box->isVisible()) {
            OkButton(*box)->click();
        }
    });
    poll.start();
    PressElabora();
    poll.stop();
    return seen;
}
