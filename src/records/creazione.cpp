#include "records/creazione.h"

#include "platform/durevole.h"
#include "platform/filefaults.h"
#include "platform/recordfile.h"
#include "records/archivi.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <cstdio>
#include <optional>

namespace zolmera {

namespace {
QByteArray contenuto(const QList<QByteArray>& record)
{
    QByteArray out;
    for (const QByteArray& r : record)
        out += r.leftJustified(kRecordSlot, '\0', true);
    return out;
}

QString temporaneo(const QString& percorso) { return percorso + QStringLiteral(".nuovo"); }
QString vecchio(const QString& percorso) { return percorso + QStringLiteral(".vecchio"); }
QString cartella(const QString& percorso) { return QFileInfo(percorso).absolutePath(); }

QByteArray impronta(const QByteArray& dati) { return QCryptographicHash::hash(dati, QCryptographicHash::Sha1).toHex(); }

// The file's fingerprint, or nothing when it cannot be read.
QByteArray improntaDi(const QString& percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return impronta(f.readAll());
}

bool rinomina(const QString& da, const QString& a)
{
    return std::rename(QFile::encodeName(da).constData(), QFile::encodeName(a).constData()) == 0;
}

// Which way an interrupted set goes: back to the files as they were, until
// every new file is whole on the disk; forward to the new ones after that.
enum class Verso { Indietro, Avanti };

struct Voce {
    QString percorso;
    bool esisteva = false;    // the new file replaces one
    QByteArray impronta;      // of the new file's bytes
};

struct Giornale {
    Verso verso = Verso::Indietro;
    QList<Voce> voci;
};

const QByteArray kIntestazione = "zolmera giornale 1";

QByteArray codifica(const Giornale& g)
{
    QByteArray out = kIntestazione + '\n' + (g.verso == Verso::Avanti ? "avanti" : "indietro") + '\n';
    for (const Voce& v : g.voci)
        out += (v.esisteva ? "1\t" : "0\t") + v.impronta + '\t' + QUrl::toPercentEncoding(v.percorso, "/") + '\n';
    return out;
}

std::optional<Giornale> decodifica(const QByteArray& dati)
{
    const QList<QByteArray> righe = dati.split('\n');
    // The last line ends with its newline: a journal cut short is not one.
    if (righe.size() < 3 || righe[0] != kIntestazione || !righe.last().isEmpty())
        return std::nullopt;
    Giornale g;
    if (righe[1] == "avanti")
        g.verso = Verso::Avanti;
    else if (righe[1] != "indietro")
        return std::nullopt;
    for (qsizetype i = 2; i + 1 < righe.size(); ++i) {
        const QList<QByteArray> campi = righe[i].split('\t');
        if (campi.size() != 3 || (campi[0] != "0" && campi[0] != "1") || campi[1].size() != 40)
            return std::nullopt;
        const QString percorso = QString::fromUtf8(QByteArray::fromPercentEncoding(campi[2]));
        if (!QDir::isAbsolutePath(percorso))
            return std::nullopt;
        g.voci << Voce{percorso, campi[0] == "1", campi[1]};
    }
    return g;
}

// Writes `dati` to `percorso` and syncs it; the steps are put to the faults
// under `nome`, the file the write is for.
bool scriviSincronizzato(const QString& percorso, const QByteArray& dati, const QString& nome, FileFaults& guasti,
                         QString* perche)
{
    QFile t(percorso);
    *perche = guasti.refusal(FileStep::Open, nome);
    if (!perche->isEmpty())
        return false;
    if (!t.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        *perche = t.errorString();
        return false;
    }
    *perche = guasti.refusal(FileStep::Write, nome);
    if (!perche->isEmpty())
        return false;
    if (t.write(dati) != dati.size() || !sincronizzaFile(t)) {
        *perche = t.errorString();
        return false;
    }
    t.close();
    if (t.error() != QFileDevice::NoError) {
        *perche = t.errorString();
        return false;
    }
    return true;
}

// The journal replaced as a whole: a crash leaves the old one or the new one.
bool scriviGiornale(const QString& percorso, const Giornale& g, FileFaults& guasti)
{
    QString perche;
    const QString nuovo = temporaneo(percorso);
    if (!scriviSincronizzato(nuovo, codifica(g), percorso, guasti, &perche)
        || !guasti.refusal(FileStep::Rename, percorso).isEmpty() || !rinomina(nuovo, percorso)) {
        QFile::remove(nuovo);
        return false;
    }
    sincronizzaCartella(cartella(percorso));
    return true;
}

bool rimuovi(const QString& percorso, FileFaults& guasti)
{
    if (!QFileInfo::exists(percorso))
        return true;
    return guasti.refusal(FileStep::Remove, percorso).isEmpty() && QFile::remove(percorso);
}

void sincronizzaCartelle(const QList<Voce>& voci)
{
    QSet<QString> fatte;
    for (const Voce& v : voci)
        if (const QString c = cartella(v.percorso); !fatte.contains(c)) {
            fatte.insert(c);
            sincronizzaCartella(c);
        }
}

// Puts the files as they were: each old file back from aside, each file the
// set created removed (only when it is the set's own), the new files gone.
// False when a step failed: the set is not as it was yet.
bool tornaIndietro(const QList<Voce>& voci, FileFaults& guasti)
{
    bool ok = true;
    for (auto it = voci.crbegin(); it != voci.crend(); ++it) {
        const QString& p = it->percorso;
        if (it->esisteva) {
            if (QFileInfo::exists(vecchio(p))
                && (!guasti.refusal(FileStep::Rename, p).isEmpty() || !rinomina(vecchio(p), p)))
                ok = false;
        } else if (QFileInfo::exists(p) && improntaDi(p) == it->impronta && !rimuovi(p, guasti)) {
            ok = false;
        }
    }
    for (const Voce& v : voci)
        if (QFileInfo::exists(temporaneo(v.percorso)) && !QFile::remove(temporaneo(v.percorso)))
            ok = false;
    return ok;
}

// Puts every new file in place: the ones still beside their place are moved
// in, if they are whole; the old ones kept aside go.
bool vaiAvanti(const QList<Voce>& voci)
{
    bool ok = true;
    for (const Voce& v : voci) {
        const QString t = temporaneo(v.percorso);
        if (!QFileInfo::exists(t))
            continue;   // already in place
        if (improntaDi(t) != v.impronta) {
            // Not the bytes the set synced before it went forward: something
            // else wrote here, and the file in place is left as it is.
            if (!QFile::remove(t))
                ok = false;
        } else if (!rinomina(t, v.percorso)) {
            ok = false;
        }
    }
    for (const Voce& v : voci)
        if (QFileInfo::exists(vecchio(v.percorso)) && !QFile::remove(vecchio(v.percorso)))
            ok = false;
    return ok;
}
}  // namespace

QList<FileNuovo> fileNuovoCampionato(const QString& percorso, const VbArray<FixedText<11>, 1, 4>& giocatori)
{
    QList<QByteArray> iscritti;
    for (int k = 1; k <= 4; ++k)
        iscritti << RecGiocatoreCampionato::nuovo(giocatori[k]).codifica();
    QList<QByteArray> giornate;
    for (const RecGiornataCampionato& g : calendarioCampionato(giocatori))
        giornate << g.codifica();
    return {{percorso, iscritti},
            {percorsoCompagno(percorso, QStringLiteral(".d02")), giornate},
            {percorsoCompagno(percorso, QStringLiteral(".m02")), {RecMontepremi{0, 12, 1000}.codifica()}}};
}

QList<FileNuovo> fileNuovaStagione(const QString& percorso, const FixedText<11>& primo, const FixedText<11>& secondo,
                                   int partite)
{
    QList<QByteArray> seggi;
    for (const FixedText<11>& nome : {primo, secondo}) {
        RecPostazioneStagione seggio = RecPostazioneStagione::vuota();
        seggio.Nome = nome;
        seggi << seggio.codifica();
    }
    QList<QByteArray> classifica;
    for (int i = 0; i < 6; ++i)
        classifica << RecPunteggio::stagioneNuova().codifica();
    return {{percorso, seggi},
            {percorsoCompagno(percorso, QStringLiteral(".d03")), classifica},
            {percorsoCompagno(percorso, QStringLiteral(".m03")), {RecMontepremi{0, qint16(partite), 1000}.codifica()}}};
}

QString percorsoGiornale(const QString& cartellaProgramma)
{
    return QDir(cartellaProgramma).filePath(QStringLiteral("zolmera.giornale"));
}

bool scriviFileInsieme(const QList<FileNuovo>& files, const QString& giornale, QString* errore, FileFaults& guasti)
{
    auto fallisce = [&](const QString& motivo) {
        if (errore)
            *errore = motivo;
        return false;
    };

    Giornale g;
    QList<QByteArray> dati;
    for (const FileNuovo& f : files) {
        for (const QByteArray& r : f.record)
            if (r.size() > kRecordSlot)
                return fallisce(QStringLiteral("un record di %1 non entra nel suo spazio").arg(f.percorso));
        dati << contenuto(f.record);
        const QString percorso = QFileInfo(f.percorso).absoluteFilePath();
        g.voci << Voce{percorso, QFileInfo::exists(percorso), impronta(dati.last())};
    }
    // An earlier program that died without a journal may have left a file
    // aside; going back would take it for this set's own.
    for (const Voce& v : g.voci)
        QFile::remove(vecchio(v.percorso));

    // Named before anything is written, the set can always be undone...
    if (!scriviGiornale(giornale, g, guasti))
        return fallisce(QStringLiteral("impossibile scrivere %1").arg(giornale));
    auto annulla = [&](const QString& motivo) {
        // A set that could not be put back keeps its journal, which still
        // says back: the next start finishes the job.
        if (tornaIndietro(g.voci, guasti))
            rimuovi(giornale, guasti);
        return fallisce(motivo);
    };

    // ...while every file is written beside its place, whole and synced...
    for (qsizetype i = 0; i < files.size(); ++i) {
        QString perche;
        if (!scriviSincronizzato(temporaneo(g.voci[i].percorso), dati[i], files[i].percorso, guasti, &perche))
            return annulla(QStringLiteral("impossibile scrivere %1: %2").arg(files[i].percorso, perche));
    }
    sincronizzaCartelle(g.voci);

    // ...and from here on it is finished whatever happens.
    g.verso = Verso::Avanti;
    if (!scriviGiornale(giornale, g, guasti))
        return annulla(QStringLiteral("impossibile scrivere %1").arg(giornale));

    // Each file moved into place; a file it replaces is kept aside until
    // every move has succeeded, so a failure puts everything back.
    for (qsizetype i = 0; i < files.size(); ++i) {
        const Voce& v = g.voci[i];
        const bool spostato = !v.esisteva
            || (guasti.refusal(FileStep::Rename, vecchio(files[i].percorso)).isEmpty() && rinomina(v.percorso, vecchio(v.percorso)));
        if (!spostato || !guasti.refusal(FileStep::Rename, files[i].percorso).isEmpty()
            || !rinomina(temporaneo(v.percorso), v.percorso)) {
            // Back, and said so first: a crash while going back must not go
            // forward with some new files already gone.
            g.verso = Verso::Indietro;
            scriviGiornale(giornale, g, guasti);
            return annulla((spostato ? QStringLiteral("impossibile creare %1") : QStringLiteral("impossibile sostituire %1"))
                               .arg(files[i].percorso));
        }
    }
    sincronizzaCartelle(g.voci);
    // The old files go, then the journal: until it is gone, the next start
    // finishes whatever is left.
    for (const Voce& v : g.voci)
        rimuovi(vecchio(v.percorso), guasti);
    if (rimuovi(giornale, guasti))
        sincronizzaCartella(cartella(giornale));
    return true;
}

bool recuperaScrittura(const QString& giornale)
{
    QFile::remove(temporaneo(giornale));
    QFile f(giornale);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const std::optional<Giornale> g = decodifica(f.readAll());
    f.close();
    if (!g) {
        // Not a journal this program wrote: it names no set to put right.
        qWarning("%s: not a journal, removed", qPrintable(giornale));
        return QFile::remove(giornale);
    }
    NoFileFaults nessuno;
    const bool fatto = g->verso == Verso::Avanti ? vaiAvanti(g->voci) : tornaIndietro(g->voci, nessuno);
    if (!fatto)
        return false;
    sincronizzaCartelle(g->voci);
    if (!QFile::remove(giornale))
        return false;
    sincronizzaCartella(cartella(giornale));
    return true;
}

}  // namespace zolmera
