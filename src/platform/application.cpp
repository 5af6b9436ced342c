#include "platform/application.h"

#include "platform/form.h"

#include <QFont>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QStyle>
#include <QTranslator>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace zolmera {

namespace {
// Qt's own words its Italian catalogue lacks: the type the file dialogs'
// list gives a folder or a drive.
class ParoleMancanti final : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        if (qstrcmp(source, "Folder") == 0)
            return QStringLiteral("Cartella");
        if (qstrcmp(source, "Drive") == 0)
            return QStringLiteral("Unità");
        return {};
    }
};

QPointer<QWidget>& ultimaFinestraAttiva()
{
    static QPointer<QWidget> finestra;
    return finestra;
}
}  // namespace

QWidget* finestraDavanti()
{
    if (QWidget* attiva = QApplication::activeWindow())
        return attiva;
    QWidget* ultima = ultimaFinestraAttiva();
    return ultima && ultima->isVisible() ? ultima : nullptr;
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    installFontSubstitutes();
    installItalian();
    setPalette(tavolozza());
    // Notes the first window on screen, for what waits for one.
    allaPrimaFinestra(*this, [] {});
    connect(this, &QGuiApplication::focusWindowChanged, this, [](QWindow* attiva) {
        for (QWidget* w : topLevelWidgets())
            if (attiva && w->windowHandle() == attiva && Form::of(w))
                ultimaFinestraAttiva() = w;
    });
}

bool Application::installItalian()
{
    // Dates and names in the file dialogs too.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    installTranslator(new ParoleMancanti(this));
    auto* qt = new QTranslator(this);
    if (!qt->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qt;
        return false;
    }
    return installTranslator(qt);
}

QPalette Application::tavolozza()
{
    QPalette pal = style()->standardPalette();
    // A disabled caption still tells the players what to do ("Osserva le
    // figure..."): grey enough to read as disabled, dark enough to read.
    const QColor spento(0x60, 0x60, 0x60);
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(QPalette::Disabled, role, spento);
    return pal;
}

double Application::contrast(const QColor& a, const QColor& b)
{
    auto luce = [](const QColor& c) {
        auto lineare = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
    };
    const double la = luce(a), lb = luce(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    // notify() sees each key event once, before it travels to parents, so the
    // window's preview runs exactly once per key.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        if (auto* widget = qobject_cast<QWidget*>(receiver)) {
            if (Form* form = Form::of(widget)) {
                // The whole delivery is one handler of the program's loop: a
                // window its own key closes is destroyed only once the key
                // has gone through, not under the routing or the control.
                bool result = false;
                form->platform().loop.dispatch([&] {
                    result = form->routeKey(widget, static_cast<QKeyEvent*>(event))
                          || QApplication::notify(receiver, event);
                });
                return result;
            }
        }
    }
    return QApplication::notify(receiver, event);
}

void Application::installFontSubstitutes()
{
    // Liberation's fonts have Arial's and Times' metrics, so texts keep the
    // width the screens were laid out for.
    const QStringList sans{"Liberation Sans", "DejaVu Sans", "Noto Sans"};
    const QStringList casual{"Comic Neue", "Comic Relief", "DejaVu Sans"};
    const QStringList serif{"Liberation Serif", "DejaVu Serif"};
    const QStringList symbols{"DejaVu Sans"};
    QFont::insertSubstitutions("Arial", sans);
    QFont::insertSubstitutions("MS Sans Serif", sans);
    QFont::insertSubstitutions("Comic Sans MS", casual);
    QFont::insertSubstitutions("DomCasual BT", casual);
    QFont::insertSubstitutions("Balloon Extra", casual);
    QFont::insertSubstitutions("Viner Hand ITC", casual);
    QFont::insertSubstitutions("Bradley Hand ITC", casual);
    QFont::insertSubstitutions("Brush Script MT", casual);
    QFont::insertSubstitutions("Cheers ttnorm", casual);
    QFont::insertSubstitutions("Majestic", serif);
    QFont::insertSubstitutions("Book Antiqua", serif);
    QFont::insertSubstitutions("Staccato555 BT", casual);
    QFont::insertSubstitutions("Texas LED", {"DejaVu Sans Mono"});
    // Webdings' letters are shown as the pictures they stand for, which the
    // colour emoji font draws best.
    QFont::insertSubstitutions("Webdings", {"Noto Color Emoji", "DejaVu Sans"});
    QFont::insertSubstitutions("Wingdings 3", symbols);
}

namespace {
// Once a window of the run has been on screen, it stays so for these calls.
bool gFinestraVista = false;

class PrimaFinestra final : public QObject {
public:
    PrimaFinestra(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (f_ && e->type() == QEvent::Expose && o->isWindowType() && static_cast<QWindow*>(o)->isExposed()) {
            gFinestraVista = true;
            // Cleared before the call: f may run a loop that exposes more.
            const std::function<void()> f = std::exchange(f_, nullptr);
            f();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> f_;
};
}  // namespace

bool primaFinestraVista() { return gFinestraVista; }

void allaPrimaFinestra(QGuiApplication& app, std::function<void()> f)
{
    if (gFinestraVista) {
        f();
        return;
    }
    app.installEventFilter(new PrimaFinestra(&app, std::move(f)));
}

}  // namespace zolmera
