/*
 * Turns a loaded manifest into asset files for every edition. The manifest, the sound tools and
 * the output folders are checked first, and every fault is reported before any work begins. Then
 * one job is planned per stale output, and a sound line used by several editions is merged into
 * one job with several outputs. Sound jobs run on a thread pool while pictures are drawn one by
 * one on the calling thread; both report through a mutex-guarded finish step. Failures are sorted
 * before printing, and the result is 1 on any fault or failure, else 0.
 */
#include "generator.h"

#include "manifest.h"
#include "painters/painter.h"
#include "pictures.h"
#include "sounds.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QThreadPool>

#include <algorithm>
#include <tuple>

namespace assetgen {

namespace {

// One unit of work: a picture for one edition, or a sound made once and written
// to every edition that uses the same line.
struct Job {
    // Points into the manifest's lines, which outlive every job; soundOf uses the same pointer as
    // its key.
    const ManifestLine* line = nullptr;
    int edition = 1;
    // A picture job has exactly one output; a sound job gains a path for each further edition that
    // shares its line.
    QStringList outputs;
    // Empty when no preview folder was asked for.
    QString preview;
};

// Source and line number are kept apart from the message, so failures can be ordered by file and
// line before printing.
struct Failure {
    QString source;
    int lineNumber = 0;
    QString message;
};

// Returns an empty string on success, else the reason. The preview is saved before the parameter
// checks below run.
QString runPicture(const Job& job)
{
    QString error;
    const QImage image = drawPicture(*job.line, job.edition, &error);
    if (image.isNull())
        return error;
    if (!job.preview.isEmpty()) {
        QDir().mkpath(QFileInfo(job.preview).absolutePath());
        if (!image.save(job.preview, "PNG"))
            return QStringLiteral("cannot write the preview %1").arg(job.preview);
    }
    QColor ground = Qt::black;
    if (job.line->params.contains(QStringLiteral("fondo"))) {
        ground = QColor::fromString(job.line->params.value(QStringLiteral("fondo")));
        // fondo must parse as a colour, e.g. fondo=#336699.
        if (!ground.isValid())
            return QStringLiteral("fondo=%1 is not a colour (use #rrggbb)").arg(job.line->params.value("fondo"));
    }
    // colori=256: a BMP of 256 colours, for pictures whose cells must keep exact
    // pixel bounds and a small file. alfa: a BMP that keeps its transparency, for
    // a picture the game shows over more than one ground.
    const bool bmp = job.outputs.first().endsWith(u".bmp", Qt::CaseInsensitive);
    const QString colori = job.line->params.value(QStringLiteral("colori"));
    // colori=16, or colori=256 on a .png output, is refused.
    if (!colori.isEmpty() && (colori != u"256" || !bmp))
        return QStringLiteral("colori=%1: only colori=256 on a .bmp picture").arg(colori);
    const bool alfa = job.line->params.contains(QStringLiteral("alfa"));
    if (alfa && (!bmp || !colori.isEmpty()))
        return QStringLiteral("alfa: only on a .bmp picture of full colour");
    // The mode is Alfa when alfa is set, Colori256 when colori is, else Colori24.
    return writePicture(image, job.outputs.first(), ground,
                        alfa ? Bmp::Alfa : !colori.isEmpty() ? Bmp::Colori256 : Bmp::Colori24);
}

QString runSound(const Job& job, const SoundTools& tools)
{
    QString error;
    const QByteArray wav = makeSound(*job.line, tools, &error);
    if (wav.isEmpty())
        return error;
    // QSaveFile replaces a path only on commit. A failed output stops the loop, and outputs
    // written before it stay written.
    for (const QString& path : job.outputs) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(wav) != wav.size() || !file.commit())
            return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    }
    return {};
}

QString relative(const QString& root, const QString& path)
{
    return QDir(root).relativeFilePath(path);
}

}  // namespace

int generate(const GeneratorOptions& options, QTextStream& out, QTextStream& err)
{
    const QString me = QStringLiteral("zolmera-assetgen: ");
    QString error;
    const std::optional<Manifest> manifest = Manifest::load(options.manifest, &error);
    if (!manifest) {
        err << me << error << Qt::endl;
        return 1;
    }

    // Faults that the manifest shows on its face are told all at once, before any work.
    QStringList faults;
    // Faults are gathered rather than returned, so one run names every unknown painter and missing
    // tool together.
    for (const ManifestLine& line : manifest->lines) {
        if (line.kind == AssetKind::Picture && !findPainter(line.painter))
            faults << QStringLiteral("%1: no painter \"%2\" (there are: %3)")
                          .arg(line.where(), line.painter, painterNames().join(u", "));
    }
    const SoundTools tools = findSoundTools(manifest->directory);
    if (manifest->has(AssetKind::Speech) && tools.espeak.isEmpty())
        faults << QStringLiteral("espeak-ng is not on the PATH: it speaks the game's lines. "
                                 "Install the Debian package espeak-ng (see scripts/packages.txt).");
    if ((manifest->has(AssetKind::Speech) || manifest->has(AssetKind::Effect)) && tools.sox.isEmpty())
        faults << QStringLiteral("sox is not on the PATH: it makes the game's sounds. "
                                 "Install the Debian package sox (see scripts/packages.txt).");

    const QString output = QDir(options.output).absolutePath();
    const QDir root(output);
    // Every data folder of every edition is made up front, so the jobs later only have to write
    // their files.
    for (int edition = 1; edition <= kEditionCount; ++edition) {
        for (const QString& folder : kDataFolders) {
            const QString path = root.filePath(folder + QString::number(edition));
            if (!QDir().mkpath(path))
                faults << QStringLiteral("cannot make the folder %1").arg(path);
        }
    }
    if (!faults.isEmpty()) {
        for (const QString& fault : faults)
            err << me << fault << Qt::endl;
        return 1;
    }

    // An output is fresh only if it is newer than the tool and every manifest file, so editing any
    // manifest file makes every output stale.
    QDateTime threshold = options.toolTime;
    for (const QString& file : manifest->files)
        threshold = std::max(threshold, QFileInfo(file).lastModified());
    const auto fresh = [&](const QString& path) {
        const QFileInfo info(path);
        // force makes every output stale, whatever its time.
        return !options.force && info.exists() && info.lastModified() > threshold;
    };

    QList<Job> sounds, pictures;
    QHash<const ManifestLine*, qsizetype> soundOf;
    int upToDate = 0;
    for (int edition = 1; edition <= kEditionCount; ++edition) {
        for (const ManifestLine* line : manifest->linesFor(edition)) {
            const QString folder = line->folder + QString::number(edition);
            const QString path = root.filePath(folder + u'/' + line->name);
            if (fresh(path)) {
                ++upToDate;
                continue;
            }
            if (line->kind == AssetKind::Picture) {
                const QString preview = options.preview.isEmpty()
                    ? QString()
                    : QDir(options.preview).filePath(folder + u'/' + QFileInfo(line->name).completeBaseName() + ".png");
                pictures.append({line, edition, {path}, preview});
            } else if (const auto known = soundOf.constFind(line); known != soundOf.cend()) {
                sounds[*known].outputs << path;
            } else {
                // An index is stored, not a pointer, because appending to sounds can move its
                // elements.
                soundOf.insert(line, sounds.size());
                sounds.append({line, edition, {path}, {}});
            }
        }
    }

    QMutex mutex;
    QList<Failure> failures;
    QStringList made;
    const auto finish = [&](const Job& job, const QString& message) {
        const QMutexLocker lock(&mutex);
        if (message.isEmpty())
            made << job.outputs;
        else
            failures.append({job.line->source, job.line->lineNumber,
                             QStringLiteral("%1: %2: %3")
                                 .arg(job.line->where(), relative(output, job.outputs.first()), message)});
    };
    // Sounds wait on other programs: several at once. Pictures are drawn here, one
    // after the other, meanwhile: Qt's font engines are shared between threads, and
    // text drawn on two threads at once can come out a little different from run to
    // run, where a picture must be the same on every build.
    QThreadPool pool;
    // At least one thread, even when jobs is zero or negative.
    pool.setMaxThreadCount(std::max(1, options.jobs));
    for (const Job& job : sounds)
        pool.start([&, job] { finish(job, runSound(job, tools)); });
    for (const Job& job : pictures)
        finish(job, runPicture(job));
    pool.waitForDone();

    // Sound threads finish in any order; sorting makes the error list the same on every run.
    std::sort(failures.begin(), failures.end(), [](const Failure& a, const Failure& b) {
        return std::tie(a.source, a.lineNumber, a.message) < std::tie(b.source, b.lineNumber, b.message);
    });
    for (const Failure& failure : failures)
        err << me << failure.message << Qt::endl;
    if (options.verbose) {
        made.sort();
        for (const QString& path : made)
            out << me << "made " << relative(output, path) << Qt::endl;
    }
    // The summary is printed even when some assets failed.
    out << me << made.size() << " made, " << upToDate << " up to date, in " << output
        << Qt::endl;
    if (!failures.isEmpty()) {
        err << me << failures.size() << " asset(s) could not be made" << Qt::endl;
        return 1;
    }
    return 0;
}

}  // namespace assetgen
