// Every window the game opens, walked as a player and a screen reader meet
// it: each control a person operates has a name, each text is whole in its
// control and none lies over another. The windows are reached as the game
// reaches them: the routes from the start screen, the board's turns, and the
// challenge catalogue over the board.
#include "board/operazioni.h"
#include "challenges/base/finestra.h"
#include "challenges/base/schede.h"
#include "competitions/frmNuovo.h"
#include "competitions/frmPunteggi.h"
#include "competitions/frmStagione.h"
#include "competitions/frmVisualizza.h"
#include "platform/qt_services.h"
#include "platform/recordfile.h"
#include "records/voci.h"
#include "shell/frmAbout.h"
#include "shell/frmAvvio.h"
#include "shell/frmMenu.h"
#include "shell/frmOpzioni.h"
#include "testkit/board.h"
#include "testkit/didascalie.h"
#include "testkit/fortuna.h"
#include "testkit/ispezione.h"

#include <QAccessible>
#include <QApplication>

using namespace zolmera;
using namespace zolmera::testing;

namespace {

// Texts that lie over one another by design, by the key the check gives them.
const QHash<QString, const char*> kImpaginazioneNota = {
    // The scoreboard's names are drawn over their own shadow.
    {"frmRuota.lblOmbra1+lblScoreConc1", "a name over its shadow"},
    {"frmRuota.lblOmbra2+lblScoreConc2", "a name over its shadow"},
};

// Pictures that lie over one another by design. A ground, named by its
// window and itself, lies under whatever stands on it and shows through
// their clear parts; two figures that may share a place both show, named as
// the check names the pair ("frmX.above over beneath"); a cover must hide the
// picture beneath it wherever they meet, and the check looks that it does.
enum class Posa { Fondo, Insieme, Copre };
struct NotaFigure {
    Posa posa;
    const char* perche;
};
const QHash<QString, NotaFigure> kFigureNote = {
    {"frmRuota.Image1", {Posa::Fondo, "the studio's backdrop, under everything on the board"}},
    {"frmRuota.Image2", {Posa::Fondo, "the dessert trolley the topics' covers stand on"}},
    {"frmProva13.Image4", {Posa::Fondo, "the goal the goalkeeper stands in"}},
    {"frmProva17.Image3", {Posa::Fondo, "the shopping list's paper"}},
    {"frmProva8.coniglio over cane", {Posa::Insieme, "the two racers start on one spot and may share one"}},
    {"frmProva10.coniglio over cane", {Posa::Insieme, "the two racers start on one spot and may share one"}},
    {"frmProva12.coniglio over cane", {Posa::Insieme, "the two racers start on one spot and may share one"}},
    {"frmProva16.coniglio over cane", {Posa::Insieme, "the two racers start on one spot and may share one"}},
    {"frmProva12.guardiano over chiave", {Posa::Insieme, "a guard's patrol crosses the keys' places"}},
    {"frmProva12.guardiano over cancello", {Posa::Insieme, "a guard's patrol passes the gate"}},
    {"frmProva12.guardiano over guardiano", {Posa::Insieme, "the guards' patrols cross"}},
    {"frmProva9.Image1 over Image2", {Posa::Copre, "each snowman at rest hides his popped-up self beneath him"}},
};

struct Mondo : BoardWorld {
    Mondo() { loop().setToday(QDate(2026, 12, 10)); }

    Form* mostra(Schermo s)
    {
        Form* f = nullptr;
        run([&] {
            f = ctx->rotte.carica(s);
            if (f)
                f->show();
        });
        settle();
        return f;
    }
    // The one window shown besides the board, as a launch leaves it.
    QWidget* sopraIlTabellone() const
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() != QLatin1String("frmRuota") && Form::of(w))
                return w;
        return nullptr;
    }
    // Opens a window of the challenge catalogue over the board, as the step
    // button's launch does.
    QWidget* dalCatalogo(const std::function<void(AppContext&)>& apri)
    {
        BoardWorld::apri();
        run([&] {
            board().cmdFine.setVisible(false);
            BloccaTabellone(*ctx);
            apri(*ctx);
        });
        settle();
        return sopraIlTabellone();
    }
    // The same window a second after its start button was pressed.
    QWidget* avviata(const std::function<void(AppContext&)>& apri)
    {
        QWidget* f = dalCatalogo(apri);
        auto* p = f ? dynamic_cast<FinestraProva*>(Form::of(f)) : nullptr;
        if (!p || !p->cmdEsegui.visible() || !p->cmdEsegui.enabled())
            return nullptr;
        click(p->cmdEsegui);
        advance(1);
        settle();
        return f->isVisible() ? f : nullptr;
    }

    // The new-game screen, its type chosen and its names typed.
    frmNuovo& nuovo(int tipo, const QStringList& nomi = {})
    {
        frmNuovo& n = static_cast<frmNuovo&>(*mostra(Schermo::NuovaPartita));
        click(n.optTipo[tipo]);
        TextBox* caselle[] = {&n.txtGiocatore1, &n.txtGiocatore2, &n.txtGiocatore3, &n.txtGiocatore4};
        for (int k = 0; k < nomi.size(); ++k)
            run([&] { caselle[k]->setText(nomi.at(k)); });
        return n;
    }
};

using Apri = std::function<QWidget*(Mondo&)>;

QWidget* finestra(Form* f) { return f ? f->window() : nullptr; }

// The walk's world with the build's own pictures, as a player sees them.
struct MondoVero : Mondo {
    MondoVero()
    {
        collegaDatiDellaBuild(dir.path());
        fakes.pictures.fromFiles = true;
    }
};

// The board played with its step button until it stands as asked: every
// challenge void, the second phase without a right answer.
QWidget* tabelloneDopo(Mondo& w, const std::function<bool(frmRuota&)>& fino)
{
    frmRuota& R = w.apri();
    w.sostituisciProve(R);
    for (int passo = 0; passo < 12 && !fino(R); ++passo) {
        if (R.Frame4.visible()) {
            w.secondaFaseSenzaRisposte();
            continue;
        }
        w.passo();
        if (ProvaDiProva* p = w.prova())
            w.run([&] { p->nulla(); });
    }
    return fino(R) ? R.window() : nullptr;
}

struct Scena {
    QString nome;
    Apri apri;
};

QList<Scena> scene()
{
    QList<Scena> s;
    s << Scena{"start screen", [](Mondo& w) { return finestra(w.mostra(Schermo::Avvio)); }};
    s << Scena{"presentation", [](Mondo& w) { return finestra(w.mostra(Schermo::Presentazione)); }};
    for (int t = 0; t < 3; ++t)
        s << Scena{QStringLiteral("new game, type %1").arg(t), [t](Mondo& w) { return w.nuovo(t).window(); }};
    s << Scena{"tournament", [](Mondo& w) -> QWidget* {
                   frmNuovo& n = w.nuovo(1, {"ANNA", "BRUNO", "CARLO", "DORA"});
                   w.fakes.fileDialogs.setNextFileName(w.path("saved1/Coppa.002"));
                   w.click(n.cmdCrea);
                   auto* v = w.ctx->screens.find<frmVisualizza>();
                   if (!v)
                       return nullptr;
                   // Three matchdays played: every result the icons show.
                   RecordFile f(w.M().strFileCampionato);
                   QList<QByteArray> giocatori = f.readSlots();
                   const char* esiti[] = {"CS-nnn", "-CSnnn", "S-Cnnn", "--Snnn"};
                   for (int k = 0; k < 4 && k < giocatori.size(); ++k) {
                       RecGiocatoreCampionato g = RecGiocatoreCampionato::decodifica(giocatori[k]);
                       for (int d = 1; d <= 6; ++d)
                           g.Esiti[d] = QLatin1Char(esiti[k][d - 1]);
                       giocatori[k] = g.codifica();
                   }
                   f.replaceAll(giocatori);
                   w.run([&] { v->Form_Activate(); });
                   return v->window();
               }};
    s << Scena{"season", [](Mondo& w) -> QWidget* {
                   frmNuovo& n = w.nuovo(2, {"ANNA", "BRUNO"});
                   w.fakes.fileDialogs.setNextFileName(w.path("saved1/Inverno.003"));
                   w.click(n.cmdCrea);
                   auto* st = w.ctx->screens.find<frmStagione>();
                   return st ? st->window() : nullptr;
               }};
    s << Scena{"best scores", [](Mondo& w) { return finestra(w.mostra(Schermo::Punteggi)); }};
    s << Scena{"options", [](Mondo& w) { return finestra(w.mostra(Schermo::Opzioni)); }};
    s << Scena{"options, contestant 1 on the mouse", [](Mondo& w) -> QWidget* {
                   auto* o = static_cast<frmOpzioni*>(w.mostra(Schermo::Opzioni));
                   w.click(o->cmdControllo1);
                   return o->window();
               }};
    s << Scena{"about", [](Mondo& w) { return finestra(w.mostra(Schermo::Informazioni)); }};
    s << Scena{"controls", [](Mondo& w) {
                   w.apri();
                   return finestra(w.mostra(Schermo::Comandi));
               }};
    s << Scena{"lunch menu", [](Mondo& w) {
                   w.apri();
                   return finestra(w.mostra(Schermo::MenuDelGiorno));
               }};
    s << Scena{"board, loaded", [](Mondo& w) { return w.apri().window(); }};
    s << Scena{"board, after the first challenge", [](Mondo& w) {
                   frmRuota& R = w.apri();
                   w.sostituisciProve(R);
                   w.passo();
                   if (ProvaDiProva* p = w.prova())
                       w.run([&] { p->nulla(); });
                   return R.window();
               }};
    s << Scena{"board, second phase's topics", [](Mondo& w) {
                   return tabelloneDopo(w, [](frmRuota& R) { return R.Frame4.visible(); });
               }};
    s << Scena{"board, second phase's question", [](Mondo& w) -> QWidget* {
                   QWidget* f = tabelloneDopo(w, [](frmRuota& R) { return R.Frame4.visible(); });
                   if (!f)
                       return nullptr;
                   frmRuota& R = w.board();
                   for (int k = 0; k <= 11 && R.Frame4.visible(); ++k)
                       if (R.argomento[k].visible())
                           w.click(R.argomento[k]);
                   const bool domanda = w.finoA([&] { return !R.txtOpzione[2].text().isEmpty(); }, 30);
                   return domanda && R.Frame2.visible() ? f : nullptr;
               }};
    s << Scena{"board, the match's end", [](Mondo& w) {
                   return tabelloneDopo(w, [](frmRuota& R) { return R.cmdFine.caption() == QLatin1String("Salva risultati"); });
               }};
    // Every window of the challenge catalogue, as it opens and once started.
    auto prova = [&s](const SchedaProva& scheda, auto apri) {
        s << Scena{scheda.finestra, [apri](Mondo& w) { return w.dalCatalogo(apri(*w.ctx)); }};
        s << Scena{scheda.finestra + QStringLiteral(", started"), [apri](Mondo& w) { return w.avviata(apri(*w.ctx)); }};
    };
    for (int k = 1; k <= 20; ++k)
        prova(schedaProva(k), [k](AppContext& c) { return c.catalogo.prove[std::size_t(k)]; });
    for (int k = 1; k <= 18; ++k)
        prova(schedaProvina(k), [k](AppContext& c) { return c.catalogo.provine[std::size_t(k)]; });
    prova(schedaExtra(), [](AppContext& c) { return c.catalogo.extra; });
    return s;
}

// The k-th control of that name in the window (an array's elements share it).
Control* controllo(QWidget* finestra, const QString& nome, int k = 0)
{
    if (Form* f = Form::of(finestra))
        for (Control* c : f->controls())
            if (c->name() == nome && k-- == 0)
                return c;
    return nullptr;
}

QString elenco(const QList<Rilievo>& rilievi)
{
    QStringList righe;
    for (const Rilievo& r : rilievi)
        righe << r.testo;
    return righe.join(QLatin1Char('\n'));
}

void tabella()
{
    QTest::addColumn<int>("scena");
    const QList<Scena> s = scene();
    for (int i = 0; i < s.size(); ++i)
        QTest::newRow(qPrintable(s.at(i).nome)) << i;
}

}  // namespace

// ---- A whole match, and every caption it writes -----------------------------

namespace {

// The widest name eleven letters make.
const QString kNomeLargo = QStringLiteral("WWWWWWWWWWW");

// What the looks found, less the texts that lie over one another by design.
QList<Rilievo> difettiDi(const Didascalie& d)
{
    QList<Rilievo> r = d.rilievi();
    r.removeIf([](const Rilievo& x) { return kImpaginazioneNota.contains(x.chiave); });
    return r;
}

// A whole match on the board, played by two players who know the answers:
// the full challenges (stand-ins) won by each in turn, every booking
// question booked and answered right after a moment's thought, every spin
// spun, the second phase's topics chosen and its questions answered right,
// from the first step to the press on "Salva risultati" that leaves "Fine
// partita". The players are a task on the virtual clock, so they play on
// while a countdown holds the board: each tenth of a second they look, then
// make one move. Empty when the match got there; else where it stopped.
QString giocaConSguardo(Mondo& w, Didascalie& d)
{
    frmRuota& R = w.board();
    Modulo1& M = w.M();
    int vincitore = 1;
    double pronta = -1;   // since when the move in view could be played
    bool fatto = false;
    bool tiene = false;   // a spin key held
    auto pensa = [&] {
        const double ora = w.loop().now();
        if (pronta < 0)
            pronta = ora;
        if (ora - pronta < 1.5)
            return false;
        pronta = -1;
        return true;
    };
    auto mossa = [&] {
        if (ProvaDiProva* p = w.prova()) {
            if (p->corta) {
                ScriviOpzioni(*w.ctx, QStringLiteral("SETTE"), QStringLiteral("OTTO"), QStringLiteral("NOVE"));
                M.strRispostaEsatta = QStringLiteral("SETTE");
                p->armaDomanda(QStringLiteral("Quanti sono i colori dell'arcobaleno?"));
            } else {
                p->vince(vincitore);
                vincitore = 3 - vincitore;
            }
            return;
        }
        if (!R.enabled() || tiene || R.ruota.inMoto() || R.tmrPressione.enabled())
            return;
        // The second phase: the topics, then the right answer to each question.
        if (R.Frame4.visible()) {
            for (int k = 0; k <= 11; ++k)
                if (R.argomento[k].visible() && R.argomento[k].enabled()) {
                    w.click(R.argomento[k]);
                    return;
                }
        }
        if (R.Frame2.visible() && R.cmdConferma.visible() && R.cmdConferma.enabled() && R.txtRisposta.enabled()
            && !R.txtOpzione[2].text().isEmpty()) {
            if (pensa()) {
                R.txtRisposta.setText(rispostaGiusta(R));
                w.click(R.cmdConferma);
            }
            return;
        }
        if (R.Frame3.visible()) {
            w.click(R.cmdOpzione[2].enabled() ? R.cmdOpzione[2] : R.cmdOpzione[0]);
            return;
        }
        // The booking question, the answer, the jolly's course.
        for (int chi : {int(M.bytConcorrente), 1, 2})
            if (chi == 1 || chi == 2)
                if (const std::optional<Mossa> m = mossaVincente(R, chi)) {
                    if (pensa())
                        gioca(*m);
                    return;
                }
        // A spin, held a moment and let go.
        if (R.cmdGira1.enabled() || R.cmdGira2.enabled()) {
            const bool primo = R.cmdGira1.enabled();
            const Qt::Key tasto = primo ? Qt::Key_X : Qt::Key_M;
            const QString testo = primo ? QStringLiteral("x") : QStringLiteral("m");
            w.keyPress(R, tasto, testo);
            tiene = true;
            w.loop().at(w.loop().now() + 0.8, [&w, &R, &tiene, tasto, testo] {
                w.keyRelease(R, tasto, testo);
                tiene = false;
            });
            return;
        }
        if (R.cmdFine.visible() && R.cmdFine.enabled()) {
            if (R.cmdFine.caption() == QLatin1String("Fine partita"))
                fatto = true;
            else
                w.passo();
        }
    };
    TaskId prossima = 0;
    std::function<void()> mano = [&] {
        d.guarda();
        if (!w.ctx->screens.find<frmRuota>())
            fatto = true;
        if (fatto)
            return;
        mossa();
        d.guarda();
        prossima = w.loop().at(w.loop().now() + 0.1, mano);
    };
    prossima = w.loop().at(w.loop().now() + 0.1, mano);
    for (int i = 0; i < 4000 && !fatto; ++i)
        w.advance(0.5);
    // Nothing of the players stays on the clock past this function.
    w.loop().cancel(prossima);
    if (!w.ctx->screens.find<frmRuota>())
        return QStringLiteral("the board closed");
    if (!fatto)
        return QStringLiteral("the match stopped at \"%1\"").arg(R.cmdFine.caption());
    return {};
}

}  // namespace

class TestFinestre : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { quietOffscreenWarnings(); }

    // Each window opened once: every control a person operates has a name,
    // and every text is whole and alone.
    void everyWindowIsNamedWholeAndAlone_data() { tabella(); }
    void everyWindowIsNamedWholeAndAlone()
    {
        QFETCH(int, scena);
        Mondo w;
        QWidget* f = scene().at(scena).apri(w);
        QVERIFY2(f && f->isVisible(), "the window did not open");
        const QList<Rilievo> anonimi = senzaNome(f);
        QVERIFY2(anonimi.isEmpty(), qPrintable(elenco(anonimi)));
        QList<Rilievo> r = impaginazione(f);
        r.removeIf([](const Rilievo& x) { return kImpaginazioneNota.contains(x.chiave); });
        QVERIFY2(r.isEmpty(), qPrintable(elenco(r)));
    }

    // Each window opens at its own size, its menu bar added above it: the
    // form is drawn at a pixel for 15 twips, so its fonts show at their own
    // sizes (the step button's 11 points), not a few percent small.
    void everyWindowOpensAtItsOwnSize_data() { tabella(); }
    void everyWindowOpensAtItsOwnSize()
    {
        QFETCH(int, scena);
        Mondo w;
        QWidget* f = scene().at(scena).apri(w);
        QVERIFY2(f && f->isVisible(), "the window did not open");
        const Form* form = Form::of(f);
        if (!form)
            return;   // a dialog of the system's
        QCOMPARE(form->pixelsPerTwip(), 1.0 / kTwipsPerPixel);
        QCOMPARE(form->surface()->size(),
                 QSize(qRound(form->scaleWidth() / kTwipsPerPixel), qRound(form->scaleHeight() / kTwipsPerPixel)));
        if (const auto* R = dynamic_cast<const frmRuota*>(form))
            QCOMPARE(R->cmdFine.widget()->font().pointSizeF(), 11.0);
    }

    // Each window opened once: no picture lies over another, but where one
    // stands on its window's ground or covers the one beneath it by design;
    // and a cover hides what is beneath it.
    void picturesStandApartOrCover_data() { tabella(); }
    void picturesStandApartOrCover()
    {
        QFETCH(int, scena);
        MondoVero w;
        QWidget* f = scene().at(scena).apri(w);
        QVERIFY2(f && f->isVisible(), "the window did not open");
        QList<Rilievo> r;
        for (const FigureSovrapposte& c : figureSovrapposte(f)) {
            const auto nota = kFigureNote.constFind(c.chiave);
            const auto fondo = kFigureNote.constFind(f->objectName() + QLatin1Char('.') + c.sotto->objectName());
            if (nota != kFigureNote.cend() && nota->posa == Posa::Copre) {
                if (std::optional<Rilievo> x = traspare(c))
                    r << *x;
            } else if (nota == kFigureNote.cend() && (fondo == kFigureNote.cend() || fondo->posa != Posa::Fondo)) {
                r << Rilievo{c.chiave, QStringLiteral("%1: two pictures lie over one another in %2x%3 at %4,%5")
                                           .arg(c.chiave)
                                           .arg(c.comune.width())
                                           .arg(c.comune.height())
                                           .arg(c.comune.x())
                                           .arg(c.comune.y())};
            }
        }
        // An array's pictures say it once.
        QList<Rilievo> uno;
        for (const Rilievo& x : r)
            if (std::none_of(uno.cbegin(), uno.cend(), [&](const Rilievo& y) { return y.chiave == x.chiave; }))
                uno << x;
        QVERIFY2(uno.isEmpty(), qPrintable(elenco(uno)));
    }

    // A box takes the label beside it, and follows it when its caption
    // changes; a button showing a value takes its row's label, the value
    // describing it; a picture that says something says it in words.
    void theNamesAreTheWordsAPlayerReads_data()
    {
        QTest::addColumn<QString>("scena");
        QTest::addColumn<QString>("nomeControllo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("descrizione");
        const auto riga = [](const char* scena, const char* controllo, int indice, const char* nome,
                             const char* descrizione = "") {
            QTest::addRow("%s: %s %d", scena, controllo, indice)
                << QString::fromUtf8(scena) << QString::fromUtf8(controllo) << indice << QString::fromUtf8(nome)
                << QString::fromUtf8(descrizione);
        };
        riga("new game, type 0", "txtGiocatore1", 0, "Nome Giocatore 1");
        riga("new game, type 1", "txtGiocatore4", 0, "Nome Giocatore 4");
        riga("new game, type 2", "cboSPartite", 0, "Numero partite");
        riga("season", "txtGiocatore2", 0, "Nome Sfidante");
        riga("options", "txtPrenota1", 0, "Prenotazione");
        riga("options", "txtGiu2", 0, "Giù");
        riga("options, contestant 1 on the mouse", "Text1", 0, "Prenotazione");
        riga("options, contestant 1 on the mouse", "cmdControllo1", 0, "Controllo", "MOUSE");
        riga("options", "chkParlato", 0, "Commenti parlati", "NO");
        riga("tournament", "Image1", 0, "Giornata 1: un punto");
        riga("tournament", "Image1", 1, "Giornata 2: due punti");
        riga("tournament", "Image1", 2, "Giornata 3: nessun punto");
        riga("best scores", "imgSuper", 0, "Risultati da due punti");
        riga("season", "Image1", 0, "Risultati da un punto");
        riga("presentation", "Sigla", 0, "Presentazione, diapositiva 1 di 20");
        riga("about", "Text1", 0, "Riconoscimenti");
        riga("best scores", "cboSceltaClassifica", 0, "Classifica");
        riga("frmProva4", "scbNumero", 2, "Cifra 3");
    }
    void theNamesAreTheWordsAPlayerReads()
    {
        QFETCH(QString, scena);
        QFETCH(QString, nomeControllo);
        QFETCH(int, indice);
        QFETCH(QString, nome);
        QFETCH(QString, descrizione);
        const QList<Scena> tutte = scene();
        const auto s = std::find_if(tutte.begin(), tutte.end(), [&](const Scena& x) { return x.nome == scena; });
        QVERIFY(s != tutte.end());
        Mondo w;
        QWidget* f = s->apri(w);
        QVERIFY(f);
        Control* c = controllo(f, nomeControllo, indice);
        QVERIFY(c);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c->widget());
        QVERIFY(a);
        // A drop-down list is named by the item chosen, and by its label
        // through the relation between them.
        QStringList nomi{a->text(QAccessible::Name)};
        for (const auto& [etichetta, relazione] : a->relations(QAccessible::Label))
            nomi << etichetta->text(QAccessible::Name);
        QVERIFY2(nomi.contains(nome), qPrintable(nomi.join(QStringLiteral(", "))));
        QCOMPARE(a->text(QAccessible::Description), descrizione);
    }

    // A whole match, from the board's load to "Fine partita", with the
    // widest names: every text each control takes on the way is whole and
    // alone when it shows, and the step button shows each of its captions.
    void aWholeMatchShowsEveryTextWholeAndAlone()
    {
        Mondo w;
        w.M().strNomeConcorrente[1] = kNomeLargo;
        w.M().strNomeConcorrente[2] = kNomeLargo;
        Didascalie d;
        frmRuota& R = w.apri();
        w.sostituisciProve(R);
        const QString fine = giocaConSguardo(w, d);
        QVERIFY2(fine.isEmpty(), qPrintable(fine));
        const QStringList passi = {"Inizia prova 1",      "Inizia prova  2",     "Inizia prova  3",
                                   "Inizia prova  4",     "Inizia prova  5",     "Inizia prova  6",
                                   "Inizia seconda fase", "Continua seconda fase", "Salva risultati",
                                   "Fine partita"};
        QCOMPARE(d.viste(QStringLiteral("frmRuota.cmdFine")), passi);
        // The booking questions, the second phase's questions of both
        // contestants and their spins were played on the way.
        const QStringList titoli = d.viste(QStringLiteral("frmRuota.lblArgomento"));
        QVERIFY2(titoli.contains(QStringLiteral("Domanda a prenotazione")), qPrintable(titoli.join(", ")));
        QVERIFY2(titoli.filter(QStringLiteral("Domanda 3: ")).size() == 2, qPrintable(titoli.join(", ")));
        QVERIFY(d.viste(QStringLiteral("frmRuota.cmdOpzione")).contains(QStringLiteral("Gira la ruota 3 volte")));
        QVERIFY(d.viste(QStringLiteral("frmRuota.lblOrologio")).size() > 5);
        const QList<Rilievo> r = difettiDi(d);
        QVERIFY2(r.isEmpty(), qPrintable(elenco(r)));
    }

    // Every full challenge window, with the widest names: its start button
    // pressed whenever it offers a step, its clock let run, then each verdict
    // its start button can give; every caption it takes is whole and alone.
    void everyCaptionAChallengeWindowTakesIsWhole_data()
    {
        QTest::addColumn<int>("k");
        for (int k = 1; k <= 20; ++k)
            QTest::newRow(qPrintable(schedaProva(k).finestra)) << k;
        QTest::newRow(qPrintable(schedaExtra().finestra)) << 0;
    }
    void everyCaptionAChallengeWindowTakesIsWhole()
    {
        QFETCH(int, k);
        Mondo w;
        w.M().strNomeConcorrente[1] = kNomeLargo;
        w.M().strNomeConcorrente[2] = kNomeLargo;
        Didascalie d;
        QWidget* f = w.dalCatalogo([k](AppContext& c) {
            if (k == 0)
                c.catalogo.extra(c);
            else
                c.catalogo.prove[std::size_t(k)](c);
        });
        auto* p = f ? dynamic_cast<FinestraProva*>(Form::of(f)) : nullptr;
        QVERIFY2(p, "the window did not open");
        d.guarda();
        // Two players press every step the button offers until the verdict,
        // and meanwhile play: the winning move when one knows it, else a key
        // of theirs, drawn from a fixed sequence.
        const QString tasti = QStringLiteral("WSADIKJLZXNM");
        quint32 caso = 12345;
        for (double t = 0; t < 60 && f->isVisible(); t += 0.1) {
            if (p->cmdEsegui.visible() && p->cmdEsegui.enabled() && w.M().bytConcorrente == 0
                && p->cmdEsegui.caption() != QLatin1String("Gioco nullo!")) {
                w.click(p->cmdEsegui);
            } else if (w.M().bytConcorrente == 0) {
                caso = caso * 1103515245u + 12345u;
                const int chi = 1 + int((caso >> 16) % 2);
                if (const std::optional<Mossa> m = mossaVincente(*p, chi)) {
                    gioca(*m);
                    w.settle();
                } else {
                    const QChar c = tasti.at(int((caso >> 8) % tasti.size()));
                    w.keyClick(*p, tastoDi(c), QString(c).toLower());
                }
            }
            d.guarda();
            w.advance(0.1);
            d.guarda();
        }
        QVERIFY2(f->isVisible(), "the window closed");
        // The verdicts, as DecretaVincitore writes them.
        for (const QString& verdetto : {QStringLiteral("Vince ") + kNomeLargo, QStringLiteral("Gara in parità!"),
                                        QStringLiteral("Gioco nullo!")}) {
            w.run([&] {
                p->cmdEsegui.setCaption(verdetto);
                p->cmdEsegui.setEnabled(true);
            });
            d.guarda();
        }
        QVERIFY(d.viste(p->name() + QStringLiteral(".cmdEsegui")).contains(QStringLiteral("Gara in parità!")));
        const QList<Rilievo> r = difettiDi(d);
        QVERIFY2(r.isEmpty(), qPrintable(elenco(r)));
    }

    // The help is a window of the platform's own, its page one control.
    void theHelpPageHasANameAndItsCloseButtonFits()
    {
        QtHelp help;
        help.showTopic(QStringLiteral(ZOLMERA_SOURCE_DIR "/content/help/zolmer.hlp"), frmMenu::kHelpTopic);
        QWidget* guida = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("guida"))
                guida = w;
        QVERIFY(guida && guida->isVisible());
        QCoreApplication::processEvents();
        const QList<Rilievo> nomi = senzaNome(guida);
        QVERIFY2(nomi.isEmpty(), qPrintable(elenco(nomi)));
        const QList<Rilievo> testi = impaginazione(guida);
        QVERIFY2(testi.isEmpty(), qPrintable(elenco(testi)));
    }
};

ZOLMERA_TEST_MAIN(TestFinestre)
#include "tst_finestre.moc"
