#pragma once
// The program's QApplication: it gives each window's key preview the first
// look at every key, once per key, before the focused control.
#include <QApplication>
#include <QPalette>

#include <functional>

namespace zolmera {

class Application final : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

    // Font names the screens ask for, mapped to families a Linux desktop has.
    static void installFontSubstitutes();
    // Qt's own texts (file dialogs, context menus, message-box buttons) in
    // Italian, like the game's; false when the system lacks the translation.
    bool installItalian();
    // The colours of the program's controls, whatever the desktop's theme:
    // a light menu bar and disabled captions a player can still read.
    static QPalette tavolozza();
    // How much two colours differ in lightness, from 1 (none) to 21.
    static double contrast(const QColor& a, const QColor& b);
};

// Calls f once, as soon as the first window of the application is on
// screen (exposed), whichever window that is; at once when one has been.
void allaPrimaFinestra(QGuiApplication& app, std::function<void()> f);
// Whether a window of the application has been on screen yet.
bool primaFinestraVista();

// The game's window a box or a dialog should stand over: the active one,
// else the last of the game's windows that was active and is still shown, as
// between two boxes, before the window system has given the focus back to the
// window the first one stood over. Null when there is none.
QWidget* finestraDavanti();

// The least contrast a text keeps against what is behind it.
inline constexpr double kContrastoLeggibile = 4.5;

}  // namespace zolmera
