#include "testkit/monkey.h"
#include "testkit/world.h"

#include "app/composizione.h"
#include "challenges/action/corsa.h"
#include "platform/recordfile.h"
#include "platform/text.h"
#include "competitions/nomi.h"
#include "records/archivi.h"
#include "records/bilancio.h"
#include "records/creazione.h"
#include "state/settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cmath>

namespace zolmera::testing {

namespace {
constexpr int kRemembered = 50;
constexpr int kMaxNesting = 40;

}  // namespace

Monkey::Monkey(quint64 seed, std::function<void(const QString&)> log)
    : choices_(clock_, seed ^ 0x6D6F6E6B6579ULL), log_(std::move(log))
{
    report_.seed = seed;
    // Drawn first, so a seed keeps its temperament whatever else it draws.
    paziente_ = uniform() >= 0.2;
    // Some players never know a challenge's winning input, most now and then.
    fortuna_ = uniform() < 0.25 ? 0.0 : 0.1 + 0.5 * uniform();
    prepareProgramFolder();
    prepareCompetitions(writeSettings());
    newWorld();
}

void Monkey::newWorld()
{
    held_.clear();
    seen_.clear();
    shown_.clear();
    prova_.clear();
    board_.clear();
    modal_ = 0;
    if (world_)
        elapsed_ += world_->fakes.loop.now();
    // Windows go before the services they use.
    if (world_)
        world_->ctx.reset();
    world_ = std::make_unique<World>();
    world_->ctx = std::make_unique<AppContext>(world_->fakes.platform(), dir_.path());
    componi(*world_->ctx);
    applicaSoloProva();
    world_->fakes.random.seedFallback(report_.seed * 1000003ULL + quint64(++programs_));
    world_->fakes.messages.responder = [this](const FakeMessageBoxes::Asked& a) -> std::pair<int, double> {
        int answer = mb::OK;
        switch (a.flags & 0xF) {
        // A Yes mostly leaves something (a match, a competition, the
        // options): the patient player seldom gives it.
        case mb::YesNo: answer = uniform() < (paziente() ? 0.005 : 0.25) ? mb::Yes : mb::No; break;
        case mb::YesNoCancel: answer = std::array{mb::Yes, mb::No, mb::Cancel}[std::size_t(pick(3))]; break;
        case mb::OKCancel: answer = uniform() < 0.5 ? mb::OK : mb::Cancel; break;
        case mb::RetryCancel: answer = uniform() < 0.5 ? mb::Retry : mb::Cancel; break;
        default: break;
        }
        note(QStringLiteral("box \"%1\" -> %2").arg(a.prompt.left(40)).arg(answer));
        // The player reads the box for a while; the program goes on under it
        // but takes no input of his.
        if (uniform() < 0.4) {
            ++modal_;
            EventLoop& loop = world_->fakes.loop;
            loop.waitUntil(loop.now() + 0.01 + uniform() * 6, {});
            --modal_;
        }
        return {answer, 0};
    };
    world_->fakes.fileDialogs.responder = [this](const FakeFileDialogs::Asked& a) -> std::optional<QString> {
        const QDir dir(a.request.initialDir.isEmpty() ? path(QStringLiteral("saved1")) : a.request.initialDir);
        if (uniform() < 0.2) {
            note(QStringLiteral("dialog cancelled"));
            return std::nullopt;
        }
        QString path;
        // The dialog lists the files its filter shows ("description|pattern").
        const QStringList parti = a.request.filter.split(u'|');
        const QStringList existing = dir.entryList(parti.size() >= 2 ? QStringList{parti.at(1)} : QStringList{}, QDir::Files);
        if (!a.save || uniform() < 0.2) {
            if (!existing.isEmpty())
                path = dir.filePath(existing.at(pick(int(existing.size()))));
        }
        if (path.isEmpty()) {
            if (!a.save && (a.request.flags & kDlgFileMustExist)) {
                note(QStringLiteral("dialog: nothing to open"));
                return std::nullopt;
            }
            // A typed name, with or without the extension the dialog adds.
            static const QStringList nomi = {QStringLiteral("Stagione"), QStringLiteral("Torneo"),
                                             QStringLiteral("Inverno"), QStringLiteral("gara"),
                                             QStringLiteral("Coppa d'oro")};
            path = dir.filePath(nomi.at(pick(int(nomi.size()))));
            if (!a.request.defaultSuffix.isEmpty() && uniform() < 0.5)
                path += QLatin1Char('.') + a.request.defaultSuffix;
        }
        note(QStringLiteral("dialog -> %1").arg(QFileInfo(path).fileName()));
        return path;
    };
}

Monkey::~Monkey()
{
    stopped_ = true;
    world_->ctx.reset();
}

void Monkey::soloProva(int titolo)
{
    soloProva_ = titolo;
    // The world of the first start is built already.
    applicaSoloProva();
}

void Monkey::applicaSoloProva()
{
    if (soloProva_ <= 0 || !world_)
        return;
    auto& c = world_->ctx->catalogo;
    for (std::size_t k = 1; k < c.prove.size(); ++k)
        if (k != std::size_t(soloProva_))
            c.prove[k] = c.prove[std::size_t(soloProva_)];
}

QString Monkey::path(const QString& relative) const { return dir_.filePath(relative); }

void Monkey::prepareProgramFolder()
{
    // The pictures, sounds and quiz the build made, shared read-only; the
    // folders the game writes are the run's own, the scores as a fresh
    // installation has them.
    collegaDatiDellaBuild(dir_.path());
    const QDir program(QStringLiteral(ZOLMERA_PROGRAM_DIR));
    for (int d = 1; d <= 4; ++d) {
        const QString saved = QStringLiteral("saved%1").arg(d), scores = QStringLiteral("scores%1").arg(d);
        QDir().mkpath(path(saved));
        QDir().mkpath(path(scores));
        const QDir supplied(program.filePath(scores));
        for (const QString& f : supplied.entryList(QDir::Files))
            QFile::copy(supplied.filePath(f), path(scores + QLatin1Char('/') + f));
    }
}

QString Monkey::writeSettings()
{
    RecImpostazioni rec = impostazioniPredefinite();
    static const char* edizioni[] = {"ZOLMER90", "ZOLMER91", "SERO92", "ZOLMER93"};
    rec.ModGioco = QLatin1String(edizioni[pick(4)]);
    const auto interruttore = [this] { return uniform() < 0.75 ? QStringLiteral("Si") : QStringLiteral("No"); };
    rec.Musica = interruttore();
    rec.Parlato = interruttore();
    rec.Effetti = interruttore();
    // The slides now and then, which the player may sit through or cut short.
    rec.Sigla = uniform() < 0.2 ? QStringLiteral("Si") : QStringLiteral("No");
    rec.Conduce = interruttore();
    // Now and then one contestant plays with the mouse.
    const double mouse = uniform();
    if (mouse < 0.15) {
        rec.Prenota[1] = rec.Gira[1] = QStringLiteral("Mouse");
    } else if (mouse < 0.3) {
        rec.Prenota[2] = rec.Gira[2] = QStringLiteral("Mouse");
    }
    RecordFile(path(QLatin1String(kFileImpostazioni))).writeSlot(1, codificaImpostazioni(rec));
    return cifraEdizione(rec.ModGioco);
}

void Monkey::prepareCompetitions(const QString& cifra)
{
    // A tournament and a season from an earlier evening, one or two matches
    // from their end, in the edition's saved folder: a run that resumes one
    // sees a competition finish. Their earlier matches go through the
    // game's own books, so the files are what play would have left.
    const bool torneo = uniform() < 0.5, stagione = uniform() < 0.35;
    if (!torneo && !stagione)
        return;
    static const QStringList nomi = {QStringLiteral("Aldo"), QStringLiteral("Bice"), QStringLiteral("Carlo"),
                                     QStringLiteral("Dora"), QStringLiteral("Elio"), QStringLiteral("Fede"),
                                     QStringLiteral("Gino"), QStringLiteral("Ida"), QStringLiteral("Lea"),
                                     QStringLiteral("Miro"), QStringLiteral("Nina"), QStringLiteral("Osvaldo")};
    const QString cartella = path(QStringLiteral("saved") + cifra);
    const QString punteggi = path(QStringLiteral("scores") + cifra);
    const QString giornale = percorsoGiornale(dir_.path());
    NoFileFaults guasti;
    // Before the program's first start: no clock to name yet.
    const auto scrivi = [&](const QList<FileNuovo>& files) {
        QString errore;
        if (!scriviFileInsieme(files, giornale, &errore, guasti) && report_.failure.isEmpty()) {
            report_.failure = QStringLiteral("seed %1: an earlier evening's competition could not be written: %2")
                                  .arg(report_.seed)
                                  .arg(errore);
            stopped_ = true;
        }
    };
    // One earlier match: a result and some winnings drawn at random.
    const auto gioca = [&](PartitaFinita p) {
        const int esito = pick(3);
        p.punti[1] = esito == 1 ? 1 : esito == 0 ? 1 : 0;
        p.punti[2] = esito == 2 ? 1 : esito == 0 ? 1 : 0;
        p.esitoGara = esito == 0 ? QStringLiteral("gara in PARITA'") : QStringLiteral("vince ") + p.nomi[esito];
        for (int k = 1; k <= 2; ++k)
            p.vincita[k] += 100 * pick(30);
        p.montepremi = 1000;
        p.oggi = QDate(2026, 3, 1);
        scrivi(calcolaBilancio(p).files);
    };
    if (torneo) {
        const QString file = cartella + QStringLiteral("/Serata.002");
        VbArray<FixedText<11>, 1, 4> P;
        for (int k = 1; k <= 4; ++k)
            P[k] = formaNome(nomi.at(k - 1));
        scrivi(fileNuovoCampionato(file, P));
        const int giocate = 10 + pick(2);
        for (int g = 0; g < giocate && !stopped_; ++g) {
            PartitaFinita p;
            p.tipoGioco = 2;
            p.giornata = (g + 2) / 2;
            p.fileCampionato = file;
            p.fileGiornate = percorsoCompagno(file, QStringLiteral(".d02"));
            p.fileMontepremi = percorsoCompagno(file, QStringLiteral(".m02"));
            p.filePunteggi = punteggi + QLatin1Char('/') + nomeFilePunteggi(2);
            // The open fixture of the matchday, the second one first.
            const RecGiornataCampionato d = RecGiornataCampionato::decodifica(RecordFile(p.fileGiornate).readSlot(p.giornata));
            const bool seconda = d.Risultato2 == kDaDisputare;
            p.nomi[1] = (seconda ? d.Casa2 : d.Casa1).str();
            p.nomi[2] = (seconda ? d.Fuori2 : d.Fuori1).str();
            for (const QByteArray& r : RecordFile(file).readSlots())
                for (int k = 1; k <= 2; ++k)
                    if (RecGiocatoreCampionato::decodifica(r).Nome.str() == p.nomi[k])
                        p.vincita[k] = RecGiocatoreCampionato::decodifica(r).Vincita;
            gioca(p);
        }
    }
    if (stagione) {
        const QString file = cartella + QStringLiteral("/Stagione passata.003");
        scrivi(fileNuovaStagione(file, formaNome(nomi.at(4)), formaNome(nomi.at(5)), 30));
        const int giocate = 28 + pick(2);
        int prossimo = 6;
        for (int g = 0; g < giocate && !stopped_; ++g) {
            PartitaFinita p;
            p.tipoGioco = 3;
            p.giornata = g + 1;
            p.fileStagione = file;
            p.fileClassifica = percorsoCompagno(file, QStringLiteral(".d03"));
            p.fileMontepremi = percorsoCompagno(file, QStringLiteral(".m03"));
            p.filePunteggi = punteggi + QLatin1Char('/') + nomeFilePunteggi(3);
            // A seat its champion has left takes a new challenger.
            for (int k = 1; k <= 2; ++k) {
                const RecPostazioneStagione seggio = RecPostazioneStagione::decodifica(RecordFile(file).readSlot(k));
                if (seggio.Nome.str().trimmed().isEmpty()) {
                    p.nomi[k] = formaNome(nomi.at(prossimo++ % nomi.size()) + QString::number(g));
                } else {
                    p.nomi[k] = seggio.Nome.str();
                    p.vincita[k] = seggio.Vincita;
                }
            }
            gioca(p);
        }
    }
}

MonkeyReport Monkey::run(int matches, qint64 maxInputs)
{
    matchesWanted_ = matches;
    maxInputs_ = maxInputs;
    start();
    while (!stopped_) {
        if (world_->fakes.program.ended()) {
            // The player left; he starts the program again, and finds his
            // files as he left them.
            checkFiles();
            if (stopped_)
                break;
            note(QStringLiteral("the program ended"));
            newWorld();
            start();
            continue;
        }
        VirtualEventLoop& loop = world_->fakes.loop;
        const double before = loop.now();
        loop.advance(1.0);
        QCoreApplication::processEvents();
        if (loop.now() <= before) {
            fail(QStringLiteral("the clock stopped"));
            break;
        }
    }
    if (report_.failure.isEmpty())
        checkFiles();
    stopped_ = true;
    report_.virtualSeconds = elapsed_ + world_->fakes.loop.now();
    return report_;
}

void Monkey::start()
{
    AppContext& ctx = *world_->ctx;
    note(QStringLiteral("start"));
    world_->fakes.loop.dispatch([&] {
        Form* menu = ctx.rotte.carica(Schermo::Avvio);
        if (menu && !ctx.sys.program.ended())
            menu->show();
    });
    schedule();
}

bool Monkey::paziente() const
{
    return paziente_ && !(prova_ && world_->fakes.loop.now() - provaSince_ > kPazienza);
}

double Monkey::randomDelay()
{
    // A race is played with quick hands half the time.
    if (dynamic_cast<ProvaCorsa*>(keyWindow()) && uniform() < 0.5)
        return 0.01 * std::pow(30.0, uniform());
    // Mostly quick hands, now and then a long pause: log-uniform over
    // 10 ms to 5 s, so reading times, countdowns and time-outs all pass.
    return 0.01 * std::pow(500.0, uniform());
}

int Monkey::pick(int n) { return std::min(n - 1, int(uniform() * n)); }
double Monkey::uniform() { return choices_.rnd(); }

void Monkey::schedule()
{
    if (stopped_)
        return;
    world_->fakes.loop.startSingleShot(randomDelay(), [this] { step(); });
}

void Monkey::step()
{
    static thread_local int depth = 0;
    if (stopped_ || world_->fakes.program.ended())
        return;
    if (depth > kMaxNesting) {
        fail(QStringLiteral("inputs nested %1 deep in waiting handlers").arg(depth));
        return;
    }
    ++depth;
    // The next step is due whatever this input starts: a countdown it opens
    // runs the loop, and the player goes on meanwhile.
    schedule();
    ++steps_;
    QCoreApplication::processEvents();
    check();
    if (!stopped_ && modal_ == 0) {
        act();
        if (!stopped_ && !world_->fakes.program.ended())
            check();
    }
    if (steps_ >= maxInputs_ || report_.matches >= matchesWanted_)
        stopped_ = true;
    --depth;
}

void Monkey::note(const QString& input)
{
    const QString line = QStringLiteral("%1 s #%2 %3").arg(world_->fakes.loop.now(), 0, 'f', 3).arg(steps_).arg(input);
    lastInputs_.push_back(line);
    if (lastInputs_.size() > kRemembered)
        lastInputs_.pop_front();
    if (log_)
        log_(line);
}

void Monkey::fail(const QString& why)
{
    if (!report_.failure.isEmpty())
        return;
    QStringList lines;
    lines << QStringLiteral("seed %1, step %2, %3 s: %4").arg(report_.seed).arg(steps_).arg(world_->fakes.loop.now()).arg(why);
    lines << QStringLiteral("last inputs:");
    for (const QString& l : lastInputs_)
        lines << QStringLiteral("  ") + l;
    report_.failure = lines.join(u'\n');
    stopped_ = true;
}

}  // namespace zolmera::testing
