// SPDX-FileCopyrightText: the Quandrel developers
// SPDX-License-Identifier: MIT

#include "QtOwnOptions.h"

// Builds a fresh list at each call, which AnswerCommandLine either adds to its parser hidden from
// help or, for --help-all, prints with the descriptions. An entry with a third string takes a
// value, and that string names it in the help; reverse, widgetcount, nograb and dograb have none
// and are plain switches. The distinction decides how arguments are read: in "-platform offscreen"
// the second word is the option's value, and without the third string it would count as an operand
// and be refused. Names carry no dashes, and none may repeat one already in the parser, such as
// help or version.
QList<QCommandLineOption> QtOwnOptions()
{
    // In the order Qt's --help-all gives them: QCoreApplication's, QGuiApplication's,
    // QApplication's, then the X11 platform's.
    return {
        {"qmljsdebugger", "Listens for Qt's QML/JavaScript debugger: port:1234[,block].", "value"},
        {"platform", "The Qt platform plugin to run on: xcb, wayland, offscreen, ...",
         "platformName[:options]"},
        {"platformpluginpath", "Where to look for platform plugins.", "path"},
        {"platformtheme", "The platform theme: gtk3, qt6ct, ...", "theme"},
        {"plugin", "A further plugin to load; may be given more than once.", "plugin"},
        {"qwindowgeometry", "The window's size and place in X11's syntax, like 400x300+50+50.",
         "geometry"},
        {"qwindowicon", "The window's icon.", "icon"},
        {"qwindowtitle", "The window's title.", "title"},
        {"reverse", "Lays the window out from right to left."},
        {"session", "Restores the program from an earlier session.", "session"},
        {"style", "The widget style: Fusion, Windows, ...", "style"},
        {"stylesheet", "A Qt style sheet to apply.", "file"},
        {"widgetcount", "Reports at the end how many widgets were left."},
        {"display", "X11: the display to open on, in place of DISPLAY.", "display"},
        {"name", "X11: the instance name the window manager sees.", "name"},
        {"nograb", "X11: never grabs the mouse."},
        {"dograb", "X11: grabs the mouse even under a debugger."},
        {"visual", "X11: the ID of the visual to draw with.", "id"},
        {"geometry", "X11: the same as --qwindowgeometry.", "geometry"},
        {"icon", "X11: the same as --qwindowicon.", "icon"},
        {"title", "X11: the same as --qwindowtitle.", "title"},
    };
}
