/*
 * Runs a memory game in which each contestant watches kPosti cards drawn from a deck picture and,
 * once they are hidden, drags cards from a face-up table of kCarte into the slots in the same
 * order against the clock. varFase drives the steps: avvia calls osserva in phases 0 and 2 and
 * rispondi in phases 1 and 3. The observation timer and ValutaTurno each add one to the phase, so
 * phases 0 and 1 belong to the starting contestant and phases 2 and 3 to the other. ValutaTurno
 * scores one point per slot that holds its own sequence card. After the fourth step,
 * DecretaVincitore hands the points and recorded times to decretaPunteggi.
 */
#include "challenges/mind/frmProva6.h"

#include "challenges/base/estrazione.h"
#include "platform/format.h"

namespace zolmera {

// carta() compares a figure's file against the picture loaded from this name to tell deck cards
// from anything else.
const QString frmProva6::kMazzo = QStringLiteral("carte_sequenza.bmp");

namespace {
constexpr int kLarghezza = 6600, kAltezza = 7980;
// The score table over the play area: names, points, time left; then the
// clock and the decoration. The names' cell holds eleven of the widest
// capitals.
constexpr int kLarghezzaNome = 2520, kColonnaPunti = 2700, kLarghezzaPunti = 720;
constexpr int kColonnaTempo = 3420, kLarghezzaTempo = 960, kRigaTabella = 1080, kPassoTabella = 360;
// A card is 40 x 56 pixels on screen, in the slots as on the table.
constexpr int kLatoCarta = 600, kAltezzaCarta = 840;
constexpr int kPassoTavolo = kLatoCarta + 60, kPassoRighe = kAltezzaCarta + 60;
constexpr int kPassoPosti = kLatoCarta + 120;
constexpr int kLarghezzaFrame = 6360, kAltezzaFrame = 5040;
// Centres the table: kColonne steps of kPassoTavolo minus the trailing 60 gap after the last card.
// The next constant centres the slot row the same way, with a 120 gap.
constexpr int kSinistraTavolo = (kLarghezzaFrame - (frmProva6::kColonne * kPassoTavolo - 60)) / 2;
constexpr int kSinistraPosti = (kLarghezzaFrame - (frmProva6::kPosti * kPassoPosti - 120)) / 2;
constexpr int kAltoPosti = 150, kAltoErrori = kAltoPosti + kAltezzaCarta + 30, kAltoTavolo = 1380;
constexpr quint32 kPanno = 0x2E6B2E, kErrore = 0x0000FF;
}  // namespace

frmProva6::frmProva6(AppContext& context)
    : ProvaCompleta(context, schedaProva(6), kLarghezza, kAltezza)
{
    setDefaultButton(&cmdEsegui);

    Label12.move(kColonnaPunti, 780, kLarghezzaPunti, 300);
    Label11.move(kColonnaTempo, 780, kLarghezzaTempo, 300);
    for (Label* l : {&Label12, &Label11}) {
        l->setAlignment(Label::Center);
        scritta(*l, 10, false);
    }
    for (int k = 0; k < 2; ++k) {
        const int top = kRigaTabella + k * kPassoTabella;
        Label& nome = lblGiocatore.add(*this, QStringLiteral("lblGiocatore"));
        nome.move(120, top, kLarghezzaNome, 360);
        Label& punti = lblPunti.add(*this, QStringLiteral("lblPunti"), QStringLiteral("0"));
        punti.move(kColonnaPunti, top, kLarghezzaPunti, 360);
        Label& secondi = lblSecondi.add(*this, QStringLiteral("lblSecondi"), QStringLiteral("30,00"));
        secondi.move(kColonnaTempo, top, kLarghezzaTempo, 360);
        for (Label* l : {&nome, &punti, &secondi}) {
            scritta(*l, 12, true);
            l->setForeColor(kInchiostro[k]);
        }
        punti.setAlignment(Label::Center);
        secondi.setAlignment(Label::Center);
    }
    // The clock's red digits on their own dark display.
    lblOrologio.move(4440, 900, 900, 720);
    lblOrologio.setAlignment(Label::Center);
    lblOrologio.setBackColor(0x101010);
    lblOrologio.setBorderStyle(1);
    lblOrologio.setFontName(QStringLiteral("Texas LED"));
    lblOrologio.setFontSize(24);
    lblOrologio.setFontBold(true);
    lblOrologio.setForeColor(0x0000FF);
    Image1.move(5460, 780, 1020, 1020);
    Image1.setStretch(true);

    Frame1.move(120, 1920, kLarghezzaFrame, kAltezzaFrame);
    Frame1.setBackColor(kPanno);
    Frame1.setEnabled(false);
    // Only the slots get a DragDrop handler in this constructor.
    for (int i = 0; i < kPosti; ++i) {
        const int left = kSinistraPosti + i * kPassoPosti;
        Image& posto = imgSequenza.add(Frame1, QStringLiteral("imgSequenza"));
        posto.move(left, kAltoPosti, kLatoCarta, kAltezzaCarta);
        posto.setBorderStyle(1);
        posto.setStretch(true);
        // Slots can be dragged too, and imgSequenza_DragDrop accepts a slot as the source, so a
        // laid card can move to another empty slot.
        posto.setDragMode(1);
        posto.DragDrop = [this, i](Control& source) { imgSequenza_DragDrop(i, source); };
        Label& errore = lblErrori.add(Frame1, QStringLiteral("lblErrori"), QStringLiteral("X"));
        errore.move(left, kAltoErrori, kLatoCarta, 360);
        errore.setAlignment(Label::Center);
        errore.setForeColor(kErrore);
        scritta(errore, 14, true);
        errore.setVisible(false);
    }
    for (int i = 0; i < kCarte; ++i) {
        Image& figura = imgFigura.add(Frame1, QStringLiteral("imgFigura"));
        figura.move(kSinistraTavolo + (i % kColonne) * kPassoTavolo, kAltoTavolo + (i / kColonne) * kPassoRighe,
                    kLatoCarta, kAltezzaCarta);
        figura.setStretch(true);
        figura.setDragMode(1);
    }
    // pccCarte cuts the deck picture into kRighe x kColonne cells, and table image i shows cell i.
    pccCarte.setRows(kRighe);
    pccCarte.setCols(kColonne);
    tmrSecondi.Tick = [this] { tmrSecondi_Timer(); };
}

void frmProva6::caricaGioco()
{
    pccCarte.setPicture(ctx.sys.pictures.load(immagine(kMazzo)));
    Image1.setPicture(ctx.sys.pictures.load(immagine(QStringLiteral("carte_ventaglio.gif"))));
    stendiMazzo();
    lblGiocatore[0].setCaption(M.strNomeConcorrente[1]);
    lblGiocatore[1].setCaption(M.strNomeConcorrente[2]);
    Random& rnd = ctx.sys.random;
    rnd.randomize();
    varGiocatore = rnd.draw(2);
    intPunti.fill(0);
    dblTempoResiduo.fill(0);
    varFase = 0;
    Frame1.setEnabled(false);
    cmdEsegui.setCaption(QStringLiteral("Inizia ") + M.strNomeConcorrente[varGiocatore].str());
}

void frmProva6::stendiMazzo()
{
    // Drops leave table images empty, so each turn lays out the full deck again in cell order.
    for (int i = 0; i < kCarte; ++i)
        imgFigura[i].setPicture(pccCarte.graphicCell(i));
}

int frmProva6::carta(const Image& img) const
{
    const Figura f = img.figura();
    // Gives the cell number only for a figure cut from the deck picture; an empty image or any
    // other picture gives -1.
    return !f.isNull() && f.file == figuraDi(pccCarte.picture()).file ? f.cella : -1;
}

void frmProva6::mostraTavolo(bool on)
{
    for (int i = 0; i < kCarte; ++i)
        imgFigura[i].setVisible(on);
}

void frmProva6::avvia()
{
    switch (varFase) {
    case 0:
    case 2: osserva(); break;
    case 1:
    case 3: rispondi(); break;
    default: break;
    }
}

void frmProva6::osserva()
{
    // Hides the table and clears the previous turn's error marks before the new sequence is shown.
    mostraTavolo(false);
    for (int i = 0; i < kPosti; ++i)
        lblErrori[i].setVisible(false);
    PreparaTurno();
    for (int i = 1; i <= kPosti; ++i)
        imgSequenza[i - 1].setPicture(pccCarte.graphicCell(intSequenza[i]));
    cmdEsegui.setEnabled(false);
    cmdEsegui.setCaption(QStringLiteral("Osserva le figure..."));
    suona(nomeVariante(QStringLiteral("fotoclick"), 2), M.strEffetti);
    // After kOsservazioneMs the timer's handler hides the sequence and moves on to the answering
    // phase.
    tmrSecondi.setInterval(kOsservazioneMs);
    tmrSecondi.setEnabled(true);
}

void frmProva6::PreparaTurno()
{
    stendiMazzo();
    for (int i = 0; i < kPosti; ++i)
        imgSequenza[i].setPicture({});
    for (int i = 1; i <= kPosti; ++i)
        intSequenza[i] = qint16(estraiCarta(i - 1));
}

int frmProva6::estraiCarta(int giaEstratte)
{
    Random& rnd = ctx.sys.random;
    const auto estratta = [this, giaEstratte](int c) {
        for (int j = 1; j <= giaEstratte; ++j)
            if (intSequenza[j] == c)
                return true;
        return false;
    };
    // The predicate receives a 1-based candidate i, tests cell i - 1, and refuses any cell already
    // in intSequenza[1..giaEstratte]; the outer "- 1" turns the result back into a cell number.
    // For example, with intSequenza[1] = 5 and giaEstratte = 1, candidate 6 is refused.
    return estraiLibera(rnd, kCarteEstratte, [&estratta](int i) { return !estratta(i - 1); }) - 1;
}

void frmProva6::tmrSecondi_Timer()
{
    // The timer fires once per observation, because it is switched off on the first tick.
    tmrSecondi.setEnabled(false);
    for (int i = 0; i < kPosti; ++i)
        imgSequenza[i].setPicture({});
    // Moves phase 0 to 1 or phase 2 to 3, and cmdEsegui now starts the answer clock.
    ++varFase;
    cmdEsegui.setEnabled(true);
    cmdEsegui.setCaption(QStringLiteral("Avvia il cronometro"));
}

void frmProva6::rispondi()
{
    const int k = varGiocatore;
    mostraTavolo(true);
    Frame1.setEnabled(true);
    cmdEsegui.setEnabled(false);
    intFine = false;
    // This value stays at kRisposta unless a card lands in its right slot, when the drop handler
    // replaces it with varResiduo().
    dblTempoResiduo[k] = kRisposta;
    // The stop test reads intFine, which the drop handler sets once every slot holds a card. The
    // result tells which way the turn ended.
    const FineTurno fine = CronometraTurno(kRisposta, [this] { return intFine; }, lblOrologio);
    if (fine == FineTurno::Chiusa)
        return;   // abandoned: the window and the board are gone
    Frame1.setEnabled(false);
    mostraTavolo(false);
    // Out of time the turn is worth no seconds, whatever was laid before.
    if (fine == FineTurno::Scaduto) {
        dblTempoResiduo[k] = 0;
        suonaSirena();
    }
    // Shows this contestant's recorded time; the label index is k - 1 because the labels are
    // 0-based.
    lblSecondi[k - 1].setCaption(formatSecondi(dblTempoResiduo[k]));
    ValutaTurno();
}

void frmProva6::imgSequenza_DragDrop(int Index, Control& Source)
{
    // Only the answering step lays cards; a card let go after it counts for
    // nothing.
    if (!inGioco() || !Frame1.enabled())
        return;
    Image& posto = imgSequenza[Index];
    // A slot that already holds a card refuses another, and the dragged card stays where it was.
    if (!posto.picture().isNull()) {
        suona(QStringLiteral("no.wav"), M.strParlato);
        return;
    }
    // Source is found by address among the table and slot images. A control from neither array is
    // ignored.
    Image* sorgente = nullptr;
    for (ControlArray<Image>* a : {&imgFigura, &imgSequenza})
        for (int i = 0; i <= a->uBound(); ++i)
            if (&(*a)[i] == &Source)
                sorgente = &(*a)[i];
    if (!sorgente)
        return;
    const int k = varGiocatore;
    // The picture is moved and the source is cleared, so a card is only ever in one place.
    posto.setPicture(sorgente->picture());
    sorgente->setPicture({});
    // Each right placement overwrites the time, so the value kept is the one from the last right
    // placement.
    if (carta(posto) == intSequenza[Index + 1])
        dblTempoResiduo[k] = varResiduo();
    // intFine is recomputed after every drop and is true only when no slot is empty.
    intFine = true;
    for (int i = 0; i < kPosti; ++i)
        if (imgSequenza[i].picture().isNull())
            intFine = false;
}

void frmProva6::ValutaTurno()
{
    const int k = varGiocatore;
    // Points add to what the contestant already has, so each turn adds from 0 to kPosti.
    for (int i = 1; i <= kPosti; ++i) {
        // Only the place counts: a card of the sequence in another slot is
        // as wrong as any other.
        if (carta(imgSequenza[i - 1]) == intSequenza[i])
            ++intPunti[k];
        else
            lblErrori[i - 1].setVisible(true);
    }
    lblPunti[k - 1].setCaption(QString::number(intPunti[k]));
    if (intPunti[k] == kPosti)
        suona(QStringLiteral("moltobene.wav"), M.strParlato);
    ++varFase;
    cmdEsegui.setEnabled(true);
    // varFase is 2 after the first contestant answers, so the other contestant observes next.
    // After phase 3 it is 4, and the game is decided.
    if (varFase == 2) {
        varGiocatore = 3 - k;
        cmdEsegui.setCaption(QStringLiteral("Ora tocca a ") + M.strNomeConcorrente[varGiocatore].str());
    } else {
        DecretaVincitore();
    }
}

void frmProva6::DecretaVincitore()
{
    // The first argument flags the no-winner case when both scored zero. The points and times are
    // passed for both contestants.
    decretaPunteggi(intPunti[1] == 0 && intPunti[2] == 0, intPunti[1], intPunti[2], dblTempoResiduo[1],
                    dblTempoResiduo[2]);
}

}  // namespace zolmera
