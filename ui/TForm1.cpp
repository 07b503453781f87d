// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "TForm1.h"

#include "Announce.h"
#include "ClassifyNumber.h"
#include "FactorText.h"
#include "ResultTexts.h"
#include "TApplication.h"
#include "TColors.h"
#include "TestableNumber.h"
#include "TimeOfDayText.h"

namespace {

// Lays out the form and runs one classification per click on Button1. Button1Click reads the
// number from Edit1, hands it to ClassifyNumber and puts the verdict in Edit2, the two times in
// Edit3 and Edit4 and a first factor, if there is one, in Edit5. Edit1Change hides those four
// fields again, so that an answer does not stay beside a number it was not worked out for. The
// work is done inside the click handler, which returns only when the result is in place.
const QString SansFace = QStringLiteral("MS Sans Serif");
const QString HeadingFace = QStringLiteral("Poster Bodoni ATT");

} // namespace

// The clock is passed in, so a caller decides where the times in Edit3 and Edit4 come from.
TForm1::TForm1(const RegionalSettings& formatSettings, WallClock clock)
    : formatSettings_(formatSettings), clock_(std::move(clock))
{
    SetCaption(QStringLiteral("Quandrel"));
    SetBounds(361, 265, 555, 447);
    SetColor(TColors::ActiveCaption());
    SetFont(TFont{.Name = SansFace, .Height = 19, .Bold = true, .Color = TColors::Maroon});

    Label1 = new TLabel(this);
    Label1->SetFont(TFont{.Name = SansFace, .Height = 24, .Bold = true, .Color = TColors::Maroon});
    Label1->SetColor(TColors::Aqua);
    Label1->SetCaption(QStringLiteral("VELDANTRO"));
    Label1->SetBounds(160, 8, 207, 29);

    Label2 = new TLabel(this);
    Label2->SetFont(
        TFont{.Name = HeadingFace, .Height = 32, .Bold = true, .Color = TColors::Maroon});
    Label2->SetColor(TColors::Aqua);
    Label2->SetCaption(QStringLiteral("Test di primalità"));
    Label2->SetBounds(136, 48, 257, 38);

    Label3 = new TLabel(this);
    Label3->SetFont(TFont{.Name = SansFace, .Height = 24, .Bold = true, .Color = TColors::Red});
    Label3->SetColor(TColors::Aqua);
    Label3->SetCaption(QStringLiteral("Numero"));
    Label3->SetBounds(72, 96, 94, 29);

    Label4 = new TLabel(this);
    Label4->SetColor(TColors::Aqua);
    Label4->SetCaption(QStringLiteral("Brivadola, gennaio 2009"));
    Label4->SetBounds(160, 304, 220, 24);

    Edit1 = new TEdit(this);
    Edit1->SetFont(TFont{.Name = SansFace, .Height = 19, .Bold = true, .Color = TColors::Red});
    Edit1->SetBounds(168, 96, 217, 32);
    Edit1->setAccessibleName(QStringLiteral("Numero"));
    // The lambda holds a bare this, as do those of the two buttons, so none of them may be called
    // once the form is gone.
    Edit1->OnChange = [this](QObject* sender) { Edit1Change(sender); };

    Edit2 = new TEdit(this);
    Edit2->SetFont(TFont{.Name = SansFace, .Height = 19, .Bold = true, .Color = TColors::Red});
    Edit2->SetBounds(168, 136, 129, 32);
    Edit2->setAccessibleName(QStringLiteral("Esito"));
    // Edit2, Edit3 and Edit4 start hidden, the state Edit1Change puts them back into; Button1Click
    // shows them.
    Edit2->hide();

    Button1 = new TButton(this);
    Button1->SetFont(TFont{
        .Name = SansFace, .Height = 24, .Bold = true, .Underline = true, .Color = TColors::Red});
    Button1->SetCaption(QStringLiteral("Elabora"));
    Button1->SetBounds(72, 136, 89, 25);
    Button1->setAccessibleName(QStringLiteral("Elabora"));
    Button1->OnClick = [this](QObject* sender) { Button1Click(sender); };

    Button2 = new TButton(this);
    Button2->SetFont(TFont{
        .Name = SansFace, .Height = 24, .Bold = true, .Underline = true, .Color = TColors::Black});
    Button2->SetCaption(QStringLiteral("Esci"));
    Button2->SetBounds(32, 344, 81, 25);
    Button2->setAccessibleName(QStringLiteral("Esci"));
    Button2->OnClick = [this](QObject* sender) { Button2Click(sender); };

    Edit3 = new TEdit(this);
    Edit3->SetFont(TFont{.Name = SansFace, .Height = 19, .Color = TColors::Blue});
    Edit3->SetBounds(168, 216, 225, 32);
    Edit3->setAccessibleName(QStringLiteral("Istante iniziale"));
    Edit3->hide();

    Edit4 = new TEdit(this);
    Edit4->SetFont(TFont{.Name = SansFace, .Height = 19, .Color = TColors::Red});
    Edit4->SetBounds(168, 256, 225, 32);
    Edit4->setAccessibleName(QStringLiteral("Istante finale"));
    Edit4->hide();

    // This field is not hidden here, unlike the other three result fields: it stays in view until
    // the first edit or click hides it.
    Edit5 = new TEdit(this);
    Edit5->SetBounds(168, 176, 313, 32);
    Edit5->setAccessibleName(QStringLiteral("Primo fattore"));

    // Each call puts its second widget right behind its first, so the pairs have to follow the
    // chain from front to back. Tab goes from the number through the verdict to the two buttons,
    // then to the times and the factor.
    QWidget::setTabOrder(Edit1, Edit2);
    QWidget::setTabOrder(Edit2, Button1);
    QWidget::setTabOrder(Button1, Button2);
    QWidget::setTabOrder(Button2, Edit3);
    QWidget::setTabOrder(Edit3, Edit4);
    QWidget::setTabOrder(Edit4, Edit5);
    Edit1->setFocus();
}

void TForm1::Button2Click(QObject*)
{
    Application->Terminate();
}

void TForm1::Button1Click(QObject*)
{
    // Hidden first and shown again only for a new factor, so the factor of an earlier click cannot
    // stand beside the new verdict.
    Edit5->hide();
    // The text is read with the user's decimal separator, the one from the settings the form was
    // built with.
    const ExtendedReal x =
        ReadTestableNumber(Edit1->text().toStdString(), formatSettings_.DecimalSeparator);
    Edit5->SetText(QString());
    // The start is taken after the text has been read and the end before anything is shown, so the
    // two times enclose the classification alone. Moving either call would count other work in.
    Edit3->SetText(ResultTexts::StartStamp + TimeOfDayNow());
    const Classification verdict = ClassifyNumber(x);
    Edit4->SetText(ResultTexts::EndStamp + TimeOfDayNow());
    Edit2->show();
    Edit3->show();
    Edit4->show();
    Edit2->SetText(ResultTexts::Verdict(verdict.Outcome));
    // Taken from the field itself, so what is announced is what is shown: the verdict first, then
    // the factor if there is one.
    QStringList heard{Edit2->text()};
    // A factor of 0 or less means there is none to show: Edit5 stays hidden and only the verdict
    // is announced. A factor of 3 gives "Primo Fattore: 3".
    if (verdict.FirstFactor > 0) {
        Edit5->show();
        Edit5->SetText(ResultTexts::FirstFactor +
                       QString::fromStdString(FactorText(verdict.FirstFactor)));
        heard << Edit5->text();
    }
    // The focus stays on "Elabora", so a screen reader would not read the result by itself.
    Announce(this, heard);
}

void TForm1::Edit1Change(QObject*)
{
    Edit2->hide();
    Edit3->hide();
    Edit4->hide();
    Edit5->hide();
}

// Asks the clock anew at each call, which is what makes the start and end times differ, then
// converts to local time and formats it by the user's time settings.
QString TForm1::TimeOfDayNow() const
{
    return QString::fromStdString(TimeOfDayText(LocalTimeOfDay(clock_()), formatSettings_.Time));
}
