#pragma once

#include <functional>

class MainWindow;
class QApplication;

// The application-wide look, set before the main window is built: the font, the style of the
// standard message boxes' buttons and the colours of every drop-down list.
void installApplicationFont();
void installApplicationStyleSheet();

// What the program does from its start to its end; main() is only this. The hooks let a
// measurement watch the very same start: onApplication runs as soon as the application object
// exists, before the look is installed; onWindow once the main window is built, before it is
// shown.
struct StartHooks
{
    std::function<void(QApplication &)> onApplication;
    std::function<void(MainWindow &)> onWindow;
};
int runProgram(int argc, char **argv, const StartHooks &hooks = {});
