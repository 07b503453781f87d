// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TApplication.h"

#include "ApplicationTitle.h"
#include "ConversionError.h"
#include "ErrorBox.h"
#include "FloatingPointUnit.h"

#include <QFont>
#include <QWidget>

TApplication* Application = nullptr;

namespace {

// The window names the faces it was drawn with; these Debian faces stand in for them.
void InstallFontSubstitutes()
{
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Poster Bodoni ATT", "GFS Didot");
}

QString MessageOf(const std::exception& failure)
{
    // A rejected text may hold a NUL, where what() would cut it short.
    if (const auto* conversion = dynamic_cast<const ConversionError*>(&failure)) {
        return QString::fromStdString(conversion->Message());
    }
    return QString::fromUtf8(failure.what());
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : qt_(argc, argv), title_(ApplicationTitle(QCoreApplication::applicationFilePath())),
      formatSettings_(ReadRegionalSettings())
{
    PrepareFloatingPointUnit();
    InstallFontSubstitutes();
    Application = this;
}

TApplication::~TApplication()
{
    forms_.clear();
    Application = nullptr;
}

void TApplication::SetIcon(const QIcon& icon)
{
    QApplication::setWindowIcon(icon);
}

int TApplication::Run()
{
    if (!forms_.empty()) {
        forms_.front()->show();
    }
    return QApplication::exec();
}

void TApplication::Terminate()
{
    QApplication::exit(0);
}

void TApplication::ShowErrorBox(const std::exception& failure)
{
    // A Wayland compositor may activate no window at all; the box then still belongs to the
    // main window.
    QWidget* owner = QApplication::activeWindow();
    if (owner == nullptr && !forms_.empty()) {
        owner = forms_.front().get();
    }
    ErrorBox box(title_, MessageOf(failure) + ".", owner);
    box.exec();
}
