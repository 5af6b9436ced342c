// The real message box and file dialog over a screen: the keys typed into
// them are theirs alone. The screen behind, whose window the dialog is
// parented to, must not see them in its key preview nor have its default or
// cancel button pressed by them. The dialogs run their own exec(); the keys
// are posted to them while it runs, and a guard closes a dialog that does
// not close by its keys, so the test never blocks.
#include "platform/controls.h"
#include "platform/qt_services.h"
#include "state/screen.h"
#include "testkit/world.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeView>

using namespace zolmera;
using namespace zolmera::testing;

namespace {
// Stands for a screen that opens dialogs: the new-game screen with its
// create button, the board with its spin and side-screen keys.
class Dietro final : public Screen {
public:
    explicit Dietro(AppContext& c)
        : Screen(c, QStringLiteral("frmDietro"), 6000, 4000), cmdCrea(*this, QStringLiteral("cmdCrea"), QStringLiteral("Crea")),
          cmdAnnulla(*this, QStringLiteral("cmdAnnulla"), QStringLiteral("Annulla")), txtNome(*this, QStringLiteral("txtNome"))
    {
        cmdCrea.move(300, 2400, 1500, 450);
        cmdAnnulla.move(2100, 2400, 1500, 450);
        txtNome.move(300, 300, 3000, 300);
        cmdCrea.Click = [this] { ++crea; };
        cmdAnnulla.Click = [this] { ++annulla; };
        setDefaultButton(&cmdCrea);
        setCancelButton(&cmdAnnulla);
        setKeyPreview(true);
    }
    void Form_KeyDown(int& code, int) override { log << QStringLiteral("down %1").arg(code); }
    void Form_KeyPress(int& ascii) override { log << QStringLiteral("press %1").arg(ascii); }
    void Form_KeyUp(int& code, int) override { log << QStringLiteral("up %1").arg(code); }

    CommandButton cmdCrea;
    CommandButton cmdAnnulla;
    TextBox txtNome;
    int crea = 0;
    int annulla = 0;
    QStringList log;
};

// A key as the window system queues it: press and release, posted.
void postKey(QWidget* to, Qt::Key key, const QString& text = {})
{
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(to, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// Runs the script on the next modal window as soon as its exec() is running;
// a dialog still open after the guard's time is closed, and counted.
class WhileModal {
public:
    explicit WhileModal(std::function<void(QDialog&)> script)
    {
        QTimer::singleShot(0, &guard_, [script = std::move(script), this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                parent = dialog->parentWidget();
                script(*dialog);
            }
        });
        guard_.setSingleShot(true);
        QObject::connect(&guard_, &QTimer::timeout, &guard_, [this] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                guardClosed = true;
                dialog->reject();
            }
        });
        guard_.start(10000);
    }
    QWidget* parent = nullptr;
    bool guardClosed = false;

private:
    QTimer guard_;
};

// The screen shown and active, as it is when one of its handlers asks.
Dietro& apri(TestWorld& w)
{
    auto& form = w.ctx->screens.get<Dietro>();
    w.run([&] { form.show(); });
    form.txtNome.setFocus();
    w.settle();
    return form;
}

// The season dialogs' request over a folder of the world.
FileDialogRequest richiesta(TestWorld& w, bool save)
{
    FileDialogRequest r;
    r.title = save ? QStringLiteral("Nuova stagione") : QStringLiteral("Riprendi stagione");
    r.initialDir = w.path("saved1");
    r.filter = QStringLiteral("Stagioni (*.003)|*.003|Tutti i file|*.*");
    r.flags = save ? kDlgOverwritePrompt : kDlgFileMustExist;
    r.defaultSuffix = save ? QStringLiteral("003") : QString();
    return r;
}

// The width a cell of the list takes whole, as its view measures it.
int larghezzaPiena(QTreeView& lista, const QModelIndex& cella)
{
    QStyleOptionViewItem opzione;
    opzione.initFrom(&lista);
    const int icona = lista.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &lista);
    opzione.decorationSize = lista.iconSize().isValid() ? lista.iconSize() : QSize(icona, icona);
    return lista.itemDelegateForIndex(cella)->sizeHint(opzione, cella).width();
}
}  // namespace

class TestDialogsReal : public QObject {
    Q_OBJECT
private slots:
    // The board's abandon question: a spin key, a side-screen key and Esc.
    void aMessageBoxKeepsItsKeys()
    {
        TestWorld w;
        Dietro& form = apri(w);
        QCOMPARE(QApplication::activeWindow(), form.window());

        WhileModal modal([](QDialog& box) {
            QVERIFY(qobject_cast<QMessageBox*>(&box));
            QWidget* to = box.focusWidget() ? box.focusWidget() : &box;
            postKey(to, Qt::Key_X, "x");
            postKey(to, Qt::Key_F2);
            postKey(to, Qt::Key_Escape);
        });
        QtMessageBoxes boxes;
        const int answer = boxes.msgBox(QStringLiteral("Vuoi abbandonare la partita?"), mb::YesNo | mb::Question, {});
        w.settle();

        QCOMPARE(modal.parent, form.window());
        QCOMPARE(form.log, QStringList{});
        QCOMPARE(form.annulla, 0);
        QCOMPARE(form.crea, 0);
        QVERIFY2(!modal.guardClosed, "Esc must close the box");
        QCOMPARE(answer, mb::No);
    }

    // The coin toss asks, then tells: the second box comes up before the
    // window system has given the focus back to the screen, with no window
    // active, and must still stand over the screen that asks, not alone in
    // the middle of the desktop where the screen may hide it.
    void aBoxAfterABoxStandsOverTheScreen()
    {
        TestWorld w;
        Dietro& form = apri(w);
        QtMessageBoxes boxes;
        QList<QWidget*> parents;
        for (int k = 0; k < 2; ++k) {
            WhileModal modal([](QDialog& box) { box.accept(); });
            boxes.msgBox(QStringLiteral("Testa o croce?"), mb::YesNo | mb::Question, {});
            parents << modal.parent;
            QApplication::setActiveWindow(nullptr);
        }
        QCOMPARE(parents, (QList<QWidget*>{form.window(), form.window()}));
    }

    // The new-game save dialog and the resume dialog: a name typed into
    // the file name box and Enter.
    void aFileDialogKeepsItsKeys_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("save") << true << "x.003";
        QTest::newRow("open") << false << "x";
    }
    void aFileDialogKeepsItsKeys()
    {
        QFETCH(bool, save);
        QFETCH(QString, chosen);
        TestWorld w;
        w.touch("saved1/altro.003");
        if (!save)
            w.touch("saved1/x");
        Dietro& form = apri(w);
        QCOMPARE(QApplication::activeWindow(), form.window());

        bool nonNative = false;
        QStringList words;
        WhileModal modal([&nonNative, &words](QDialog& dialog) {
            auto* files = qobject_cast<QFileDialog*>(&dialog);
            QVERIFY(files);
            nonNative = files->testOption(QFileDialog::DontUseNativeDialog);
            for (auto* label : files->findChildren<QLabel*>())
                words << label->text();
            for (auto* button : files->findChildren<QAbstractButton*>())
                words << button->text().remove(QLatin1Char('&'));
            auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setFocus();
            postKey(name, Qt::Key_X, "x");
            postKey(name, Qt::Key_F3);
            postKey(name, Qt::Key_Return, "\r");
        });
        QtFileDialogs dialogs;
        const FileDialogRequest r = richiesta(w, save);
        const std::optional<QString> path = save ? dialogs.showSave(r) : dialogs.showOpen(r);
        w.settle();

        QVERIFY(nonNative);
        // Qt's own words in the dialog speak Italian like the game.
        QVERIFY2(words.contains(QStringLiteral("Annulla")), qPrintable(words.join(" | ")));
        for (const char* english : {"Look in:", "File name:", "Cancel", "Open", "Save", "Files of type:"})
            QVERIFY2(!words.contains(QLatin1String(english)), english);
        QCOMPARE(modal.parent, form.window());
        QCOMPARE(form.log, QStringList{});
        QCOMPARE(form.crea, 0);
        QCOMPARE(form.annulla, 0);
        QVERIFY2(!modal.guardClosed, "Enter must accept the dialog");
        QCOMPARE(path.value_or(QString()), w.path("saved1/" + chosen));
    }

    // The list of the season dialogs, as it opens over a folder read from
    // disk: sizes and dates in Italian whatever the machine's locale, and no
    // header or cell cut short, nor any column beyond the list's right edge.
    void theFileListReadsItalianAndWhole_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("Nuova stagione") << true;
        QTest::newRow("Riprendi stagione") << false;
    }
    void theFileListReadsItalianAndWhole()
    {
        QFETCH(bool, save);
        TestWorld w;
        const QDateTime quando(QDate(2026, 12, 12), QTime(7, 33, 37));
        const struct {
            const char* nome;
            int byte;
            const char* dimensione;
        } casi[] = {{"Campionato d'inverno 2026.003", 256, "256 byte"}, {"torneo.003", 3000, "2,93 KiB"}};
        for (const auto& c : casi) {
            w.touch(QStringLiteral("saved1/") + c.nome, QByteArray(c.byte, 'x'));
            QFile f(w.path(QStringLiteral("saved1/") + c.nome));
            QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(quando, QFileDevice::FileModificationTime));
        }
        QDir().mkpath(w.path("saved1/vecchie stagioni"));
        apri(w);

        QStringList letti, tagliati;
        bool letta = false;
        WhileModal modal([&](QDialog& dialog) {
            auto* files = dialog.findChild<QFileSystemModel*>();
            auto* lista = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
            QVERIFY(files && lista);
            QObject::connect(files, &QFileSystemModel::directoryLoaded, &dialog, [&, lista] {
                if (std::exchange(letta, true))
                    return;
                // The dialog widened for its list: let the window take its size.
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents();
                QHeaderView* testata = lista->header();
                const QAbstractItemModel* m = lista->model();
                for (int c = 0; c < testata->count(); ++c) {
                    const QString titolo = m->headerData(c, Qt::Horizontal).toString();
                    if (testata->sectionSize(c) < testata->sectionSizeHint(c))
                        tagliati << QStringLiteral("header %1").arg(titolo);
                    if (testata->sectionViewportPosition(c) + testata->sectionSize(c) > lista->viewport()->width())
                        tagliati << QStringLiteral("beyond the edge: %1").arg(titolo);
                    for (int r = 0; r < m->rowCount(lista->rootIndex()); ++r) {
                        const QModelIndex cella = m->index(r, c, lista->rootIndex());
                        letti << cella.data().toString();
                        if (lista->visualRect(cella).width() < larghezzaPiena(*lista, cella))
                            tagliati << cella.data().toString();
                    }
                }
                dialog.reject();
            });
        });
        QtFileDialogs dialogs;
        const FileDialogRequest r = richiesta(w, save);
        save ? dialogs.showSave(r) : dialogs.showOpen(r);
        w.settle();

        QVERIFY2(!modal.guardClosed && letta, "the folder is read while the dialog is open");
        QVERIFY2(tagliati.isEmpty(), qPrintable(tagliati.join(" | ")));
        for (const auto& c : casi)
            QVERIFY2(letti.contains(QLatin1String(c.dimensione)), qPrintable(letti.join(" | ")));
        for (const char* italiano : {"12/12/26 07:33", "Cartella"})
            QVERIFY2(letti.contains(QLatin1String(italiano)), qPrintable(letti.join(" | ")));
        for (const char* english : {"bytes", "Dec", "Unknown", "Folder"})
            QVERIFY2(!letti.join(' ').contains(QLatin1String(english)), english);
    }
};

ZOLMERA_TEST_MAIN(TestDialogsReal)
#include "tst_dialogs_real.moc"
