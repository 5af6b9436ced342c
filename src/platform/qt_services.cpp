#include "platform/qt_services.h"

#include "platform/application.h"
#include "platform/eventloop.h"
#include "platform/helpfile.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

#include <cerrno>
#include <cmath>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zolmera {

// ---- message boxes ----------------------------------------------------------

int QtMessageBoxes::msgBox(const QString& prompt, int flags, const QString& title)
{
    QMessageBox box(finestraDavanti());
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Zolmera") : title);
    box.setText(prompt);
    switch (flags & 0x70) {
    case mb::Critical: box.setIcon(QMessageBox::Critical); break;
    case mb::Question: box.setIcon(QMessageBox::Question); break;
    case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case mb::Information: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    struct Choice {
        const char* text;
        int answer;
        QMessageBox::ButtonRole role;
    };
    std::vector<Choice> choices;
    switch (flags & 0x7) {
    case mb::OKCancel: choices = {{"OK", mb::OK, QMessageBox::AcceptRole}, {"Annulla", mb::Cancel, QMessageBox::RejectRole}}; break;
    case mb::AbortRetryIgnore:
        choices = {{"Interrompi", mb::Abort, QMessageBox::RejectRole}, {"Riprova", mb::Retry, QMessageBox::AcceptRole},
                   {"Ignora", mb::Ignore, QMessageBox::AcceptRole}};
        break;
    case mb::YesNoCancel:
        choices = {{"Sì", mb::Yes, QMessageBox::YesRole}, {"No", mb::No, QMessageBox::NoRole},
                   {"Annulla", mb::Cancel, QMessageBox::RejectRole}};
        break;
    case mb::YesNo: choices = {{"Sì", mb::Yes, QMessageBox::YesRole}, {"No", mb::No, QMessageBox::NoRole}}; break;
    case mb::RetryCancel: choices = {{"Riprova", mb::Retry, QMessageBox::AcceptRole}, {"Annulla", mb::Cancel, QMessageBox::RejectRole}}; break;
    default: choices = {{"OK", mb::OK, QMessageBox::AcceptRole}}; break;
    }
    std::vector<QPushButton*> buttons;
    for (const Choice& c : choices)
        buttons.push_back(box.addButton(QString::fromUtf8(c.text), c.role));
    const std::size_t def = std::min<std::size_t>(std::size_t((flags >> 8) & 0x3), buttons.size() - 1);
    box.setDefaultButton(buttons[def]);
    box.exec();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return choices[i].answer;
    // Closed with Esc or the close box: the cancel answer where there is one.
    for (const Choice& c : choices)
        if (c.answer == mb::Cancel || c.answer == mb::No)
            return c.answer;
    return choices.front().answer;
}

// ---- file dialogs -----------------------------------------------------------

namespace {
QString qtFilter(const QString& filter)
{
    // "desc (*.003)|*.003|other|*.*" -> "desc (*.003);;other (*.*)"
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString desc = parts[i];
        const QString pattern = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (!desc.contains(QLatin1Char('(')))
            desc += QStringLiteral(" (%1)").arg(pattern);
        out << desc;
    }
    return out.join(QStringLiteral(";;"));
}

// Qt's file list writes sizes and dates in the machine's locale, whatever
// the program's: here they read as the rest of the dialog does.
class ElencoItaliano final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        enum { Dimensione = 1, Modificato = 3 };
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files && role == Qt::DisplayRole && (index.column() == Dimensione || index.column() == Modificato)) {
            const QModelIndex file = mapToSource(index);
            if (index.column() == Modificato)
                return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
            if (!files->isDir(file))
                return QLocale().formattedDataSize(files->size(file));
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt sizes the list's columns for English samples; once a folder is read,
// each column takes the width of its header and its cells (the name no less
// than Qt gives it), and the dialog widens, within the screen, if the list
// would have to scroll sideways to show them.
void allargaColonne(QFileDialog& dlg)
{
    auto* lista = dlg.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!lista)
        return;
    QHeaderView* testata = lista->header();
    const int nome = testata->sectionSize(0);
    // A stretched last column would keep the room left over, whatever it needs.
    testata->setStretchLastSection(false);
    int serve = 0;
    for (int c = 0; c < testata->count(); ++c) {
        if (testata->isSectionHidden(c))
            continue;
        lista->resizeColumnToContents(c);
        if (c == 0)
            testata->resizeSection(0, std::max(nome, testata->sectionSize(0)));
        serve += testata->sectionSize(c);
    }
    testata->setStretchLastSection(true);
    int manca = serve - lista->viewport()->width();
    if (const QScreen* schermo = dlg.screen())
        manca = std::min(manca, schermo->availableGeometry().width() - dlg.frameGeometry().width());
    if (manca > 0)
        dlg.resize(dlg.width() + manca, dlg.height());
}

std::optional<QString> runDialog(const FileDialogRequest& r, bool save)
{
    QFileDialog dlg(finestraDavanti(), r.title, r.initialDir, qtFilter(r.filter));
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile
                         : (r.flags & kDlgFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dlg.setOption(QFileDialog::DontUseNativeDialog, true);
    // The list is Qt's own only once the dialog is known not to be the desktop's.
    auto* elenco = new ElencoItaliano(&dlg);
    dlg.setProxyModel(elenco);
    if (auto* files = qobject_cast<QFileSystemModel*>(elenco->sourceModel()))
        QObject::connect(files, &QFileSystemModel::directoryLoaded, &dlg, [&dlg] { allargaColonne(dlg); });
    if (save && !(r.flags & kDlgOverwritePrompt))
        dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!r.fileName.isEmpty())
        dlg.selectFile(r.fileName);
    // Before the dialog's own overwrite question, so that it asks about the
    // name that will really be written.
    if (!r.defaultSuffix.isEmpty())
        dlg.setDefaultSuffix(r.defaultSuffix);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return std::nullopt;
    return dlg.selectedFiles().constFirst();
}
}  // namespace

std::optional<QString> QtFileDialogs::showOpen(const FileDialogRequest& r) { return runDialog(r, false); }
std::optional<QString> QtFileDialogs::showSave(const FileDialogRequest& r) { return runDialog(r, true); }

// ---- help -------------------------------------------------------------------

QtHelp::~QtHelp() { delete window_.data(); }

void QtHelp::showTopic(const QString& helpFile, int topic)
{
    if (!window_) {
        window_ = new QWidget(nullptr, Qt::Window);
        window_->setObjectName(QStringLiteral("guida"));
        window_->resize(560, 460);
        auto* layout = new QVBoxLayout(window_);
        auto* browser = new QTextBrowser(window_);
        browser->setObjectName(QStringLiteral("pagina"));
        browser->setOpenExternalLinks(true);
        layout->addWidget(browser);
        auto* close = new QPushButton(QStringLiteral("Chiudi"), window_);
        QObject::connect(close, &QPushButton::clicked, window_.data(), &QWidget::close);
        layout->addWidget(close, 0, Qt::AlignRight);
    }
    const QMap<int, HelpTopic> topics = readHelpFile(helpFile);
    auto* browser = window_->findChild<QTextBrowser*>(QStringLiteral("pagina"));
    if (const auto it = topics.constFind(topic); it != topics.constEnd()) {
        window_->setWindowTitle(QStringLiteral("Guida di Zolmera - %1").arg(it->title));
        browser->setHtml(QStringLiteral("<h2>%1</h2>%2").arg(it->title.toHtmlEscaped(), it->html));
        browser->setAccessibleName(QStringLiteral("Guida: %1").arg(it->title));
    } else {
        window_->setWindowTitle(QStringLiteral("Guida di Zolmera"));
        browser->setHtml(QStringLiteral("<p>Questa pagina della guida non è disponibile.</p>"));
        browser->setAccessibleName(QStringLiteral("Guida"));
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

// ---- desktop ----------------------------------------------------------------

bool QtDesktop::openUrl(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

bool LockFileInstance::anotherCopyRunning()
{
    if (fd_ >= 0)
        return false;
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    const QByteArray path = QFile::encodeName(dir + QStringLiteral("/zolmera.lock"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;   // no lock to be had: the game runs rather than refuse
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool tenuto = errno == EWOULDBLOCK;
        ::close(fd);
        return tenuto;
    }
    fd_ = fd;
    return false;
}

LockFileInstance::~LockFileInstance()
{
    if (fd_ >= 0)
        ::close(fd_);
}

// ---- printer ----------------------------------------------------------------

namespace {
class QtPrintJob final : public PrintJob {
public:
    QtPrintJob(const QString& documentName, const QString& pdfFolder) : printer_(QPrinter::HighResolution)
    {
        printer_.setDocName(documentName);
        if (!pdfFolder.isEmpty() || QPrinterInfo::availablePrinters().isEmpty()) {
            toFile_ = true;
            QString dir = pdfFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : pdfFolder;
            if (dir.isEmpty() || !QDir().mkpath(dir))
                dir = QDir::homePath();
            const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh.mm.ss"));
            destination_ = QDir(dir).filePath(QStringLiteral("Zolmera - %1 - %2.pdf").arg(documentName, stamp));
            printer_.setOutputFormat(QPrinter::PdfFormat);
            printer_.setOutputFileName(destination_);
        } else {
            destination_ = printer_.printerName();
        }
        started_ = painter_.begin(&printer_);
        if (!started_)
            error_ = QStringLiteral("Impossibile avviare la stampa su %1.").arg(destination_);
    }

    void setFont(const QString& family, double pointSize, bool bold, bool fixedPitch) override
    {
        if (!started_)
            return;
        QFont f(family);
        f.setPointSizeF(pointSize);
        f.setBold(bold);
        if (fixedPitch) {
            f.setStyleHint(QFont::TypeWriter);
            f.setFixedPitch(true);
        }
        painter_.setFont(f);
    }

    void printAt(int xTwips, int yTwips, const QString& text) override
    {
        if (!started_)
            return;
        const double dpi = printer_.resolution();
        const double ascent = painter_.fontMetrics().ascent();
        painter_.drawText(QPointF(xTwips * dpi / 1440.0, yTwips * dpi / 1440.0 + ascent), text);
    }

    void newPage() override
    {
        if (started_)
            printer_.newPage();
    }

    int pageHeightTwips() const override
    {
        return int(printer_.pageLayout().paintRect(QPageLayout::Inch).height() * 1440);
    }

    int lineHeightTwips() const override
    {
        if (!started_)
            return 240;
        return int(std::ceil(painter_.fontMetrics().lineSpacing() * 1440.0 / printer_.resolution()));
    }

    bool end() override
    {
        if (!started_)
            return false;
        started_ = false;
        if (!painter_.end()) {
            error_ = QStringLiteral("La stampa su %1 non è riuscita.").arg(destination_);
            return false;
        }
        return true;
    }

    QString errorString() const override { return error_; }
    QString destination() const override { return destination_; }
    bool toFile() const override { return toFile_; }

private:
    QPrinter printer_;
    QPainter painter_;
    bool started_ = false;
    QString error_;
    QString destination_;
    bool toFile_ = false;
};
}  // namespace

std::unique_ptr<PrintJob> QtPrinter::begin(const QString& documentName)
{
    return std::make_unique<QtPrintJob>(documentName, pdfFolder_);
}

// ---- ending -----------------------------------------------------------------

void QtProgramControl::endNow()
{
    if (ended_)
        return;
    ended_ = true;
    // No window's closing steps run: stop handing events to the screens, take
    // the windows away and leave the loop.
    loop_.stopDispatching();
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    QCoreApplication::exit(0);
}

}  // namespace zolmera
