// The monkey's checks after every step: rules that hold whatever was
// pressed, in the windows, the shared state and the player's files.
#include "testkit/monkey.h"

#include "board/frmRuota.h"
#include "challenges/base/finestra.h"
#include "challenges/mind/frmProvaExtra.h"
#include "platform/controls.h"
#include "platform/multimedia.h"
#include "platform/recordfile.h"
#include "platform/text.h"
#include "platform/timer.h"
#include "records/archivi.h"
#include "state/settings.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace zolmera::testing {

namespace {
// The characters of one result in a season or tournament record.
bool esitoValido(QChar c) { return c == u'n' || c == u'-' || c == u'C' || c == u'S'; }

// A text read back from a record must be what its bytes say, in the game's
// code page: bytes that the reader turned into something else are damage.
bool testoIntegro(const QString& s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return isCp1252(c); });
}
}  // namespace

// ---- the checks ---------------------------------------------------------

void Monkey::check()
{
    if (stopped_ || world_->fakes.program.ended())
        return;
    std::vector<QPointer<Form>> shown;
    for (Form* f : world_->ctx->screens.loaded()) {
        if (std::find(seen_.begin(), seen_.end(), f) == seen_.end()) {
            seen_.emplace_back(f);
            if (dynamic_cast<frmProvaExtra*>(f))
                ++report_.slotMachines;
        }
        if (f->loaded() && f->visible()) {
            shown.emplace_back(f);
            if (std::find(shown_.begin(), shown_.end(), f) == shown_.end())
                ++report_.windows[f->name()];
        }
    }
    shown_ = std::move(shown);
    if (auto* p = dynamic_cast<FinestraProva*>(prova_.data()); p && p->loaded())
        provaCaption_ = p->cmdEsegui.caption();
    Form* prova = nullptr;
    for (Form* f : openForms())
        if (dynamic_cast<FinestraProva*>(f))
            prova = f;
    if (prova != prova_.data()) {
        tallyChallenge();
        prova_ = prova;
        provaSince_ = world_->fakes.loop.now();
    }
    checkMatches();
    checkState();
    checkChallenges();
    checkClosedWindows();
    if (modal_ == 0)
        checkWayForward();
}

void Monkey::tallyChallenge()
{
    if (!prova_ || dynamic_cast<frmProvaExtra*>(prova_.data()))
        return;
    // A full challenge's start button says its verdict once given; a short
    // challenge hands a question to the board instead, and has none.
    const QString& c = provaCaption_;
    if (c.startsWith(QLatin1String("Vince ")))
        ++report_.challengesWon;
    else if (c == QStringLiteral("Gara in parità!"))
        ++report_.challengesDrawn;
    else if (c == QLatin1String("Gioco nullo!"))
        ++report_.challengesVoid;
    provaCaption_.clear();
}

void Monkey::checkWayForward()
{
    if (stopped_)
        return;
    if (!reachableControls().empty())
        return;
    for (Form* f : openForms())
        if (f->enabled())
            for (Menu* m : f->menus())
                if (m->enabled() && m->visible() && m->Click)
                    return;
    // Only a shown window's timer is a way forward: a hidden window's timer
    // ticks for a screen the player cannot reach, and would hide a dead end.
    for (Form* f : openForms())
        for (Timer* t : f->timers())
            if (t->running())
                return;
    QStringList windows;
    for (Form* f : world_->ctx->screens.loaded())
        windows << QStringLiteral("%1 (%2, %3)")
                       .arg(f->name(), f->visible() ? "shown" : "hidden", f->enabled() ? "enabled" : "disabled");
    fail(QStringLiteral("dead end: nothing to press and nothing running; windows: %1").arg(windows.join(", ")));
}

void Monkey::checkChallenges()
{
    if (stopped_)
        return;
    int challenges = 0;
    int others = 0;
    for (Form* f : openForms()) {
        if (dynamic_cast<FinestraProva*>(f))
            ++challenges;
        else if (f != board_.data())
            ++others;
    }
    if (challenges > 1)
        fail(QStringLiteral("%1 challenge windows open at once").arg(challenges));
    else if (board_ && board_->loaded()) {
        if (challenges == 1 && board_->enabled())
            fail(QStringLiteral("a challenge window is open and the board takes input"));
        else if (!board_->enabled() && challenges == 0 && others == 0)
            fail(QStringLiteral("dead end: the board is disabled and no window is open over it"));
    }
}

void Monkey::checkClosedWindows()
{
    if (stopped_)
        return;
    for (const QPointer<Form>& f : seen_) {
        if (!f || f->loaded())
            continue;
        for (Timer* t : f->timers())
            if (t->running())
                fail(QStringLiteral("timer %1.%2 ticks in a closed window").arg(f->name(), t->name()));
        for (MultimediaControl* m : f->players())
            if (m->isPlaying())
                fail(QStringLiteral("player %1.%2 plays in a closed window").arg(f->name(), m->name()));
    }
}

void Monkey::checkState()
{
    if (stopped_)
        return;
    const Modulo1& M = world_->ctx->M;
    QStringList wrong;
    for (int w = 1; w <= 2; ++w) {
        if (M.bytGiri[w] > 3)
            wrong << QStringLiteral("bytGiri(%1) = %2").arg(w).arg(M.bytGiri[w]);
        if (M.lngVincita[w] < 0)
            wrong << QStringLiteral("lngVincita(%1) = %2").arg(w).arg(M.lngVincita[w]);
    }
    if (M.bytConcorrente > 2)
        wrong << QStringLiteral("bytConcorrente = %1").arg(M.bytConcorrente);
    if (M.bytMenuCompleto > 3)
        wrong << QStringLiteral("bytMenuCompleto = %1").arg(M.bytMenuCompleto);
    // Between two ticks of the turning wheel the cell after 47 is held as -1,
    // so that the next tick shows 0.
    const bool gira = board_ && board_->loaded() && static_cast<const frmRuota&>(*board_).tmrTempo.enabled();
    if (M.varPosRuota < (gira ? -1 : 0) || M.varPosRuota > 47)
        wrong << QStringLiteral("varPosRuota = %1").arg(M.varPosRuota);
    if (board_ && board_->loaded()) {
        const auto& R = static_cast<const frmRuota&>(*board_);
        if (R.turni.intTurno < 0 || R.turni.intTurno > 8)
            wrong << QStringLiteral("intTurno = %1").arg(R.turni.intTurno);
        for (int w = 1; w <= 2; ++w)
            if (R.esito.varPortateVinte[w] < 0 || R.esito.varPortateVinte[w] > 5)
                wrong << QStringLiteral("varPortateVinte(%1) = %2").arg(w).arg(R.esito.varPortateVinte[w]);
        // The step button never offers the next step under something still
        // under way: it would start that step beneath it.
        const frmRuota::Attivita a = R.attivita();
        if (R.cmdFine.visible() && R.cmdFine.enabled() && a.inCorso())
            wrong << QStringLiteral("the step button is live during %1")
                         .arg(a.giro ? "a spin" : a.celebrazione ? "the celebration" : a.sceltaJolly ? "the jolly's choice"
                                  : a.prova                    ? "a challenge"
                                                               : "a question");
    }
    if (!wrong.isEmpty())
        fail(QStringLiteral("state out of range: %1").arg(wrong.join(", ")));
}

void Monkey::checkMatches()
{
    frmRuota* R = world_->ctx->screens.find<frmRuota>();
    const double now = world_->fakes.loop.now();
    if (board_ && (!R || R != board_.data() || !board_->loaded())) {
        ++report_.matches;
        ++report_.matchesOfType[std::size_t(boardType_)];
        if (boardFinishing_) {
            ++report_.finished;
            ++report_.finishedOfType[std::size_t(boardType_)];
            // The competition's count of matches against its length, as the
            // step wrote them.
            if (boardType_ == 2 || boardType_ == 3) {
                const RecMontepremi m = RecMontepremi::decodifica(RecordFile(boardJackpotFile_).readSlot(1));
                if (m.Totale > 0 && m.Giocate >= m.Totale)
                    ++(boardType_ == 2 ? report_.tournamentsFinished : report_.seasonsFinished);
            }
        }
        report_.courses += coursesNow_;
        report_.menus += menusNow_;
        board_.clear();
        checkFiles();
    }
    if (R && R->loaded() && !board_) {
        board_ = R;
        boardSince_ = now;
        boardFinishing_ = false;
        favorito_ = 1 + pick(2);
        boardType_ = std::clamp(int(world_->ctx->M.bytTipoGioco), 0, 3);
        boardJackpotFile_ = world_->ctx->M.strFileMontepremi;
    }
    if (board_) {
        const auto& B = static_cast<frmRuota&>(*board_);
        // Once recorded, a match stays recorded, whatever the caption says after.
        boardFinishing_ = boardFinishing_ || B.cmdFine.caption() == QLatin1String("Fine partita");
        coursesNow_ = B.esito.varPortateVinte[1] + B.esito.varPortateVinte[2];
        menusNow_ = (world_->ctx->M.bytMenuCompleto & 1) + (world_->ctx->M.bytMenuCompleto >> 1 & 1);
        if (now - boardSince_ > kMatchBound)
            fail(QStringLiteral("a match has gone on for %1 virtual hours").arg((now - boardSince_) / 3600, 0, 'f', 1));
    }
}

void Monkey::checkFiles()
{
    if (!report_.failure.isEmpty())
        return;
    QDirIterator it(dir_.path(), QDir::Files | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            fail(QStringLiteral("%1 cannot be read back").arg(path));
            return;
        }
        const QByteArray bytes = f.readAll();
        const QString name = info.fileName().toLower();
        const QString ext = info.suffix().toLower();
        if (bytes.size() % kRecordSlot != 0) {
            fail(QStringLiteral("%1 is %2 bytes, not whole slots").arg(path).arg(bytes.size()));
            return;
        }
        QStringList wrong;
        const int quanti = int(bytes.size() / kRecordSlot);
        for (int s = 0; s < quanti; ++s) {
            const QByteArray slot = bytes.mid(qsizetype(s) * kRecordSlot, kRecordSlot);
            if (name == QLatin1String(kFileImpostazioni)) {
                if (s == 0 && !decodificaImpostazioni(slot))
                    wrong << QStringLiteral("the settings record does not read");
            } else if (name == QLatin1String("mtpremi.dat") || ext == QLatin1String("m02") || ext == QLatin1String("m03")) {
                const RecMontepremi r = RecMontepremi::decodifica(slot);
                if (s == 0 && (r.Giocate < 0 || r.Totale < 0 || r.Montepremi < 0))
                    wrong << QStringLiteral("jackpot record %1/%2/%3").arg(r.Giocate).arg(r.Totale).arg(r.Montepremi);
            } else if (name.startsWith(QLatin1String("score")) || ext == QLatin1String("d03")) {
                const RecPunteggio r = RecPunteggio::decodifica(slot);
                if (!testoIntegro(r.Nome) || r.Gare < 0 || r.Campione < 0 || r.Super < 0 || r.Vincita < 0)
                    wrong << QStringLiteral("score slot %1").arg(s + 1);
            } else if (ext == QLatin1String("003")) {
                const RecPostazioneStagione r = RecPostazioneStagione::decodifica(slot);
                bool ok = testoIntegro(r.Nome) && r.Partite >= 0 && r.Partite <= 300 && r.Vincita >= 0;
                for (int k = 1; k <= 30; ++k)
                    ok = ok && esitoValido(r.Esiti[k]);
                if (!ok)
                    wrong << QStringLiteral("season seat %1").arg(s + 1);
            } else if (ext == QLatin1String("002")) {
                const RecGiocatoreCampionato r = RecGiocatoreCampionato::decodifica(slot);
                bool ok = testoIntegro(r.Nome) && r.Punti >= 0 && r.Vincita >= 0;
                for (int k = 1; k <= 6; ++k)
                    ok = ok && esitoValido(r.Esiti[k]);
                if (!ok)
                    wrong << QStringLiteral("tournament player %1").arg(s + 1);
            } else if (ext == QLatin1String("d02")) {
                const RecGiornataCampionato r = RecGiornataCampionato::decodifica(slot);
                if (!testoIntegro(r.Casa1) || !testoIntegro(r.Fuori1) || !testoIntegro(r.Casa2) || !testoIntegro(r.Fuori2))
                    wrong << QStringLiteral("matchday %1").arg(s + 1);
            }
        }
        // A season or a tournament can be resumed only with its companions.
        for (const auto& [principale, compagni] : {std::pair{QStringLiteral("003"), QStringList{"d03", "m03"}},
                                                   std::pair{QStringLiteral("002"), QStringList{"d02", "m02"}}})
            if (ext == principale)
                for (const QString& c : compagni)
                    if (!QFileInfo::exists(percorsoCompagno(path, QLatin1Char('.') + c)))
                        wrong << QStringLiteral("no %1 beside it").arg(c);
        if (!wrong.isEmpty()) {
            fail(QStringLiteral("%1 reads back broken: %2").arg(path, wrong.join(", ")));
            return;
        }
    }
}

}  // namespace zolmera::testing
