/*
 * Builds a TestWorld and drives it as a player would. Each world gets its own temporary program
 * folder, fake platform services and an AppContext made over that folder. The helpers turn clicks,
 * drags and keys into Qt events on real widgets, each followed by settle(), so queued
 * window-system events and the fake loop's posted work run before the test checks anything. Free
 * helpers link the build's data into a folder, snapshot folders byte by byte, and run a write in a
 * forked child that exits at a chosen file step, so tests can check that a killed write leaves the
 * folder either as before or as after.
 */
#include "testkit/world.h"

#include "app/composizione.h"
#include "state/settings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

#include <sys/wait.h>
#include <unistd.h>

namespace zolmera::testing {

namespace {
// Holds the handler that filtro replaced. The null check in quietOffscreenWarnings stops a second
// call from installing filtro over itself, which would make filtro forward every message to
// itself.
QtMessageHandler gQtHandler = nullptr;
void filtro(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    // Only warnings beginning with that phrase are dropped; other message types, and warnings with
    // any other text, reach the previous handler unchanged.
    if (type == QtWarningMsg && msg.startsWith(QLatin1String("This plugin does not support")))
        return;
    gQtHandler(type, context, msg);
}
}  // namespace

void quietOffscreenWarnings()
{
    if (!gQtHandler)
        gQtHandler = qInstallMessageHandler(filtro);
}

TestWorld::TestWorld()
{
    // The fakes and the temporary folder are members that already exist here, so the context can
    // be given the fake platform and the folder's path; componi runs only on the finished context.
    ctx = std::make_unique<AppContext>(fakes.platform(), dir.path());
    componi(*ctx);
}

TestWorld::TestWorld(const std::function<void(const QString&)>& primaDellAvvio)
{
    // The callback runs before any context exists, so whatever it puts in the folder is already
    // there when the program is started over it.
    primaDellAvvio(dir.path());
    ctx = std::make_unique<AppContext>(fakes.platform(), dir.path());
    componi(*ctx);
}

TestWorld::~TestWorld()
{
    // Windows go before the services they use.
    ctx.reset();
}

void TestWorld::touch(const QString& relative, const QByteArray& content)
{
    const QString full = path(relative);
    // Parent folders are made first so a nested path such as a/b/c.txt can be opened; WriteOnly
    // empties an existing file before the new content goes in.
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
}

void TestWorld::makeEditionFolders()
{
    // Five stems times editions 1 to 4 give twenty folders, images1 through scores4.
    for (const char* stem : {"images", "sounds", "intro", "saved", "scores"})
        for (int d = 1; d <= 4; ++d)
            QDir().mkpath(path(QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(d)));
}

void TestWorld::settle()
{
    // Qt's own queue goes first, so activations and focus changes land before the fake loop runs
    // the game's posted work.
    QCoreApplication::processEvents();
    fakes.loop.settle();
}

void TestWorld::run(const std::function<void()>& handler)
{
    // The handler runs inside the fake loop's dispatch, as an event handler would, and settle then
    // delivers whatever it posted.
    fakes.loop.dispatch(handler);
    settle();
}

void TestWorld::click(Control& control)
{
    QWidget* w = control.widget();
    // Check and option boxes answer on their box and caption, at the left.
    const bool box = w->inherits("QCheckBox") || w->inherits("QRadioButton");
    // For a check box 20 pixels high, the click lands at (6, 10), on the box itself; every other
    // control is clicked at its rect's centre.
    const QPoint at = box ? QPoint(6, w->height() / 2) : w->rect().center();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    settle();
}

void TestWorld::pressToDrag(Control& source)
{
    // Only the press is sent; the drag continues through moveOver or releaseOver, and the test may
    // move the clock in between.
    QTest::mousePress(source.widget(), Qt::LeftButton, Qt::NoModifier, source.widget()->rect().center());
    settle();
}

void TestWorld::moveOver(Control& target)
{
    QTest::mouseMove(target.widget(), target.widget()->rect().center());
    settle();
}

void TestWorld::releaseOver(Control& target)
{
    QTest::mouseRelease(target.widget(), Qt::LeftButton, Qt::NoModifier, target.widget()->rect().center());
    settle();
}

void TestWorld::releaseOver(Form& form, int xTwips, int yTwips)
{
    // Twips are scaled by the form's own factor: at 0.0667 pixels per twip, (1500, 300) twips
    // truncate to pixel (100, 20).
    const double k = form.pixelsPerTwip();
    QTest::mouseRelease(form.surface(), Qt::LeftButton, Qt::NoModifier, QPoint(int(xTwips * k), int(yTwips * k)));
    settle();
}

void TestWorld::mouse(QWidget* target, Qt::MouseButton button, bool press)
{
    // A press or a release on its own, so a test can hold a button across other steps.
    const QPoint at = target->rect().center();
    if (press)
        QTest::mousePress(target, button, Qt::NoModifier, at);
    else
        QTest::mouseRelease(target, button, Qt::NoModifier, at);
    settle();
}

namespace {
QWidget* keyTarget(Form& form)
{
    // Keys go to the window's focused child, as the system delivers them; with nothing focused,
    // they go to the window itself.
    QWidget* focus = form.window()->focusWidget();
    return focus ? focus : form.window();
}

void sendKey(QEvent::Type type, QWidget* target, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods, bool repeat)
{
    QKeyEvent e(type, key, mods, text, repeat);
    // Going through the application's notify, not straight to the widget, gives the application
    // object its turn at the key first.
    QCoreApplication::instance()->notify(target, &e);
}

void sendKey(QEvent::Type type, Form& form, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods, bool repeat)
{
    sendKey(type, keyTarget(form), key, text, mods, repeat);
}
}  // namespace

void TestWorld::letReleaseThrough(Form& form)
{
    // The window holds a release back for a moment in case the key is only
    // repeating; a player's release here is a real one, so that moment passes.
    if (form.holdingKeyRelease())
        fakes.loop.advance(Form::kRepeatFoldSeconds);
}

void TestWorld::typeKeys(Form& form, const QString& characters)
{
    // Each character is sent with its upper-case code as the key and itself as the text, so 'a'
    // gives Key_A with text "a".
    for (QChar c : characters)
        keyClick(form, Qt::Key(c.toUpper().unicode()), QString(c));
}

void TestWorld::keyClick(Form& form, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods)
{
    // The press may close the window (Enter on its button): the release then
    // has nowhere to go.
    QPointer<QWidget> target = keyTarget(form);
    sendKey(QEvent::KeyPress, target, key, text, mods, false);
    if (target) {
        sendKey(QEvent::KeyRelease, target, key, text, mods, false);
        // The release can close the window too, so the target is checked again before the clock is
        // moved on.
        if (target)
            letReleaseThrough(form);
    }
    settle();
}

void TestWorld::keyPress(Form& form, Qt::Key key, const QString& text, bool autoRepeat)
{
    // Unlike keyClick, a lone press leaves the key down until a later keyRelease.
    sendKey(QEvent::KeyPress, form, key, text, Qt::NoModifier, autoRepeat);
    settle();
}

void TestWorld::keyRelease(Form& form, Qt::Key key, const QString& text, bool autoRepeat)
{
    sendKey(QEvent::KeyRelease, form, key, text, Qt::NoModifier, autoRepeat);
    letReleaseThrough(form);
    settle();
}

bool showsWhole(Control& box)
{
    auto* riga = qobject_cast<QLineEdit*>(box.widget());
    if (!riga)
        return false;
    // The line edit works out how far it scrolls its text when it paints.
    const int y = riga->height() / 2;
    // The caret is saved here and put back at the end, so the check leaves the box as it found it.
    const int caret = riga->cursorPosition();
    riga->setCursorPosition(int(riga->text().size()));
    riga->grab();
    // With the caret at the end, the text starts at the left edge only if the left edge still maps
    // to position 0.
    const bool inizio = riga->cursorPositionAt(QPoint(0, y)) == 0;
    riga->setCursorPosition(0);
    riga->grab();
    // With the caret at the start, the right edge must map to one past the last character, e.g. 5
    // for a five-letter text.
    const bool fine = riga->cursorPositionAt(QPoint(riga->width() - 1, y)) == riga->text().size();
    riga->setCursorPosition(caret);
    return inizio && fine;
}

void collegaDatiDellaBuild(const QString& cartella)
{
    const QDir program(QStringLiteral(ZOLMERA_PROGRAM_DIR));
    QStringList nomi{QStringLiteral("archivio1.dat"), QStringLiteral("archivio2.dat"), QStringLiteral("archivio3.dat")};
    for (int d = 1; d <= 4; ++d)
        for (const char* stem : {"images", "sounds", "intro"})
            nomi << QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(d);
    for (const QString& nome : nomi) {
        const QString qui = QDir(cartella).filePath(nome);
        // A real folder is removed with its contents. A file or an old link, even one to a folder,
        // is removed as itself, so the build's folder behind a link is never emptied.
        if (QFileInfo(qui).isDir() && !QFileInfo(qui).isSymLink())
            QDir(qui).removeRecursively();
        else
            QFile::remove(qui);
        // Each name becomes a symbolic link into the build: three archives plus images, sounds and
        // intro for editions 1 to 4, fifteen links in all.
        QFile::link(program.filePath(nome), qui);
    }
}

void righePerEdizione()
{
    // Adds columns and rows to the current test's data table, so it belongs in a QTest _data
    // function.
    QTest::addColumn<QString>("cifra");
    QTest::addColumn<QString>("chiave");
    for (const char* chiave : {"ZOLMER90", "SERO92", "ZOLMER91", "ZOLMER93"}) {
        const QString cifra = cifraEdizione(QString::fromLatin1(chiave));
        QTest::addRow("edition %s", qPrintable(cifra)) << cifra << QString::fromLatin1(chiave);
    }
}

QImage figuraDellaBuild(const QString& cifra, const QString& nome)
{
    // The build folder is a macro fixed at compile time. A missing file gives a null image, and
    // converting it keeps it null.
    const QString file = QStringLiteral(ZOLMERA_PROGRAM_DIR "/images%1/%2").arg(cifra, nome);
    return QImage(file).convertToFormat(QImage::Format_ARGB32);
}

QMap<QString, QByteArray> istantanea(const QString& cartella)
{
    QMap<QString, QByteArray> out;
    const QDir radice(cartella);
    QDirIterator it(cartella, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // Keys are paths relative to the root, e.g. saved1/a.dat. A file that cannot be opened is
        // recorded as the single byte '?', so it still counts as present.
        out.insert(radice.relativeFilePath(f.fileName()), f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?"));
    }
    return out;
}

namespace {
// The paths where two folders differ: a file missing, extra or changed.
QStringList differenze(const QMap<QString, QByteArray>& a, const QMap<QString, QByteArray>& b)
{
    QStringList out;
    // Keys that b lacks, or holds with other bytes, come first, then keys only b has; a changed
    // key is listed once.
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (!b.contains(it.key()) || b.value(it.key()) != it.value())
            out << it.key();
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (!a.contains(it.key()))
            out << it.key();
    return out;
}
}  // namespace

QString primaODopo(const QMap<QString, QByteArray>& prima, const QMap<QString, QByteArray>& dopo,
                   const QList<QMap<QString, QByteArray>>& ripresi)
{
    bool comePrima = false, comeDopo = false;
    for (qsizetype i = 0; i < ripresi.size(); ++i) {
        // The first restart that matches neither snapshot ends the check. It is named by its
        // 1-based step and compared against both snapshots.
        if (ripresi[i] != prima && ripresi[i] != dopo)
            return QStringLiteral("killed before step %1, unlike before in: %2; unlike after in: %3")
                .arg(i + 1)
                .arg(differenze(ripresi[i], prima).join(u' '), differenze(ripresi[i], dopo).join(u' '));
        (ripresi[i] == prima ? comePrima : comeDopo) = true;
    }
    // Three restarts all equal to prima give "every killed write was undone". With no restarts at
    // all, both flags stay false and the message says "finished".
    if (!comePrima || !comeDopo)
        return QStringLiteral("every killed write was %1").arg(comePrima ? "undone" : "finished");
    return {};
}

bool mortoAlPasso(int n, FakeFileFaults& guasti, const std::function<void()>& scrivi)
{
    constexpr int kMorto = 3, kFinito = 4;
    const pid_t figlio = ::fork();
    // The child runs on a copy of this process's memory, so setting onStep there leaves the
    // parent's guasti as it was.
    if (figlio == 0) {
        int passo = 0;
        guasti.onStep = [&passo, n](FileStep, const QString&) {
            // Counts every step the fakes ask about; with n = 2, the child exits on the second
            // step. _exit skips destructors and atexit handlers, as a killed process would.
            if (++passo == n)
                ::_exit(kMorto);
        };
        scrivi();
        ::_exit(kFinito);
    }
    int stato = 0;
    // The parent waits for this one child. A failed fork, a failed wait or a death by signal stops
    // the whole test run.
    if (figlio < 0 || ::waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato))
        qFatal("the writing child did not run or did not end by itself");
    if (WEXITSTATUS(stato) != kMorto && WEXITSTATUS(stato) != kFinito)
        qFatal("the writing child ended with %d", WEXITSTATUS(stato));
    return WEXITSTATUS(stato) == kMorto;
}

}  // namespace zolmera::testing
