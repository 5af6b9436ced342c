// Starts either the game or a bare Qt window, the same way, and ends as soon
// as the first window is on screen: the startup benchmark times both. It
// ends at once, without tearing down, since a game window may be waiting in
// a loop of its own (the presentation's slides) that a quit would not leave.
#include "app/program.h"
#include "platform/application.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
[[noreturn]] void fatto()
{
    std::fflush(nullptr);
    std::_Exit(0);
}
}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "bare") == 0) {
        QApplication app(argc, argv);
        zolmera::allaPrimaFinestra(app, fatto);
        QWidget window;
        window.resize(231, 385);
        window.show();
        return QApplication::exec();
    }
    zolmera::RunHooks hooks;
    hooks.firstWindowShown = fatto;
    return zolmera::runProgram(argc, argv, hooks);
}
