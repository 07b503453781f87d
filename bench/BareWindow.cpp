// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

// The yardstick for Quandrel's start-up: a plain Qt window with the same eleven controls, at the
// same places, in the same fonts and colours, and nothing else. Qt does all the work.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace {

// Builds one fixed window from small helpers and then hands control to Qt's event loop; no signal
// is connected, so the buttons do nothing when pressed. The window's palette and font are set
// first, and each control then gets its own font and text colour over what it inherits. Controls
// are children of the window, which deletes them.
QFont Font(const QString& family, int pixelSize, bool bold, bool underline = false)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

// The role depends on the control: QLineEdit draws its text with Text, QPushButton with
// ButtonText. The palette is a copy, so it has to be set back to take effect.
void SetTextColor(QWidget& control, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = control.palette();
    palette.setColor(role, color);
    control.setPalette(palette);
}

// Quandrel's labels are as large as their captions, as adjustSize makes a QLabel.
QLabel* Label(QWidget& window, const QString& text, const QFont& font, const QColor& color,
              const QPoint& place)
{
    auto* label = new QLabel(text, &window);
    label->setFont(font);
    // A child label paints no background of its own by default; without this the cyan would not
    // show.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::cyan);
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    label->move(place);
    // Comes after the font is set, since the size is worked out from the text in that font; the
    // position stays as moved.
    label->adjustSize();
    return label;
}

QLineEdit* Edit(QWidget& window, const QFont& font, const QColor& color, const QRect& bounds)
{
    auto* edit = new QLineEdit(&window);
    edit->setFont(font);
    SetTextColor(*edit, QPalette::Text, color);
    edit->setGeometry(bounds);
    return edit;
}

QPushButton* Button(QWidget& window, const QString& text, const QFont& font, const QColor& color,
                    const QRect& bounds)
{
    auto* button = new QPushButton(text, &window);
    button->setFont(font);
    SetTextColor(*button, QPalette::ButtonText, color);
    button->setGeometry(bounds);
    return button;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Poster Bodoni ATT", "GFS Didot");
    const QString sans = QStringLiteral("MS Sans Serif");
    const QColor maroon(128, 0, 0);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setGeometry(361, 265, 555, 447);
    window.setAutoFillBackground(true);
    QPalette palette = window.palette();
    // The background takes the selection colour of the palette in force, so it follows the
    // desktop's theme rather than a fixed value.
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, maroon);
    }
    window.setPalette(palette);
    // Must precede the controls below that pass window.font(), which would otherwise get the
    // default font.
    window.setFont(Font(sans, 19, true));

    Label(window, QStringLiteral("VELDANTRO"), Font(sans, 24, true), maroon, {160, 8});
    Label(window, QStringLiteral("Test di primalità"), Font("Poster Bodoni ATT", 32, true), maroon,
          {136, 48});
    Label(window, QStringLiteral("Numero"), Font(sans, 24, true), Qt::red, {72, 96});
    Label(window, QStringLiteral("Brivadola, gennaio 2009"), window.font(), maroon, {160, 304});
    // Focus asked for before the window is shown is kept until it becomes active.
    Edit(window, Font(sans, 19, true), Qt::red, {168, 96, 217, 32})->setFocus();
    // An explicit hide outlasts the window's show(), so this edit and the two hidden below exist
    // without appearing: eight of the eleven controls are seen.
    Edit(window, Font(sans, 19, true), Qt::red, {168, 136, 129, 32})->hide();
    Button(window, QStringLiteral("Elabora"), Font(sans, 24, true, true), Qt::red,
           {72, 136, 89, 25});
    Button(window, QStringLiteral("Esci"), Font(sans, 24, true, true), Qt::black,
           {32, 344, 81, 25});
    Edit(window, Font(sans, 19, false), Qt::blue, {168, 216, 225, 32})->hide();
    Edit(window, Font(sans, 19, false), Qt::red, {168, 256, 225, 32})->hide();
    Edit(window, window.font(), maroon, {168, 176, 313, 32});

    window.show();
    return QApplication::exec();
}
