/*
 * Runs the safe game. The computer picks a code, and the two contestants take turns setting three
 * digit dials and pressing Ok, each press costing the presser one of kCrediti attempts.
 * cmdConferma_Click reads the guess from the digit labels and then takes one of three paths. It
 * opens the safe for the presser on a match, opens it and shows the code once both are out of
 * attempts, or else calls suggerisci, which writes a hint and passes the turn. varGiocatore is the
 * 1-based contestant in play, and intCrediti is indexed the same way. Panel positions come from
 * pianta_cassaforte.
 */
#include "challenges/mind/frmProva4.h"

#include "challenges/mind/pianta_cassaforte.h"

#include <algorithm>

namespace zolmera {

namespace {
using namespace pianta_cassaforte;
constexpr int kLarghezza = 7200, kAltezza = 6960;
constexpr int kCrediti = 5;
// The score table under the title: names, then attempts left.
constexpr int kColonnaCrediti = 4320, kRigaTabella = 1140, kPassoTabella = 420;
// One background per dial, from left to right.
const quint32 kColoriCifre[3] = {0xC0E0FF, 0x80C0FF, 0x80FF};
constexpr quint32 kBlu = 0xFF0000, kBianco = 0xFFFFFF;

// A message line is a blue bar only while it says something: an empty one
// leaves the safe's door in sight.
void scriviRiga(Label& riga, const QString& testo)
{
    riga.setCaption(testo);
    riga.setBackStyle(testo.isEmpty() ? 0 : 1);
}

// Builds the closed-range hint used by the four middle cases of suggerisci.
QString tra(int da, int a)
{
    return QStringLiteral("Il numero esatto è compreso tra %1 e %2").arg(da).arg(a);
}
}  // namespace

frmProva4::frmProva4(AppContext& context)
    : ProvaCompleta(context, schedaProva(4), kLarghezza, kAltezza)
{
    setDefaultButton(&cmdEsegui);

    Label12.move(kColonnaCrediti, kRigaTabella - 360, 1200, 300);
    Label12.setAlignment(Label::Center);
    scritta(Label12, 10, false);
    for (int k = 0; k < 2; ++k) {
        const int top = kRigaTabella + k * kPassoTabella;
        Label& nome = lblGiocatore.add(*this, QStringLiteral("lblGiocatore"));
        nome.move(1200, top, 2880, 360);
        Label& crediti = lblPunti.add(*this, QStringLiteral("lblPunti"), QString::number(kCrediti));
        crediti.move(kColonnaCrediti, top, 1200, 360);
        crediti.setAlignment(Label::Center);
        for (Label* l : {&nome, &crediti}) {
            scritta(*l, 12, true);
            l->setForeColor(kInchiostro[k]);
        }
    }

    // pianta_cassaforte checks with a static_assert that the controls it places stay at least
    // kMargine away from every edge of the door picture.
    Frame1.move(kPannello);
    Frame1.setBackColor(0x606060);
    Frame1.setEnabled(false);
    Image1.move(kPorta);
    Image1.setStretch(true);

    // Label1[0] takes the exclamation or the result, and Label1[1] takes the range hint. Both
    // start with no text and a transparent back.
    for (int i = 0; i < 2; ++i) {
        Label& riga = Label1.add(Frame1, QStringLiteral("Label1"));
        riga.move(kRiga[i]);
        riga.setAlignment(Label::Center);
        riga.setBackColor(kBlu);
        riga.setBackStyle(0);
        riga.setForeColor(kBianco);
        riga.setFontName(QStringLiteral("Comic Sans MS"));
        riga.setFontSize(i == 0 ? 12 : 10);
        riga.setFontBold(true);
    }
    // Dial i puts its digit at kCifraLeft + i*kPassoCifra and its bar just to the right. For
    // example, dial 2 has its digit at 690 + 2*1200 = 3090 and its bar at 3810. The bar's range
    // 0..9 with steps of 1 keeps each dial on a single decimal digit.
    for (int i = 0; i < 3; ++i) {
        const int left = kCifraLeft + i * kPassoCifra;
        Label& cifra = lblNumero.add(Frame1, QStringLiteral("lblNumero"));
        cifra.move(left, kCifraTop, kCifraW, kCifraH);
        cifra.setAlignment(Label::Center);
        cifra.setBorderStyle(1);
        cifra.setBackColor(kColoriCifre[i]);
        cifra.setFontName(QStringLiteral("Arial"));
        cifra.setFontSize(28);
        cifra.setFontBold(true);
        ScrollBar& barra = scbNumero.add(Frame1, QStringLiteral("scbNumero"), Qt::Vertical);
        barra.move(left + kCifraW, kCifraTop, kBarraW, kCifraH);
        barra.setMin(0);
        barra.setMax(9);
        barra.setValue(0);
        barra.setSmallChange(1);
        barra.setLargeChange(1);
        // The label beside it shows the digit, not what it is.
        barra.setAccessibleName(QStringLiteral("Cifra %1").arg(i + 1));
        barra.Change = [this, i] { scbNumero_Change(i); };
        barra.Scroll = [this, i] { scbNumero_Scroll(i); };
    }
    cmdConferma.move(kOk);
    cmdConferma.setFontName(QStringLiteral("Comic Sans MS"));
    cmdConferma.setFontSize(12);
    cmdConferma.setFontBold(true);
    cmdConferma.Click = [this] { cmdConferma_Click(); };

    // In kLampada, index 0 is APERTO and index 1 is CHIUSO. The door starts shown as closed.
    for (Label* lampada : {&lblAperto, &lblChiuso}) {
        lampada->move(kLampada[lampada == &lblAperto ? 0 : 1]);
        lampada->setAlignment(Label::Center);
        lampada->setBorderStyle(1);
        lampada->setForeColor(kBianco);
        lampada->setFontName(QStringLiteral("Arial"));
        lampada->setFontSize(12);
        lampada->setFontBold(true);
    }
    lblAperto.setBackColor(kApertoSpento);
    lblChiuso.setBackColor(kChiusoAcceso);
}

void frmProva4::caricaGioco()
{
    lblGiocatore[0].setCaption(M.strNomeConcorrente[1]);
    lblGiocatore[1].setCaption(M.strNomeConcorrente[2]);
    intCrediti[1] = kCrediti;
    intCrediti[2] = kCrediti;
    // The bars are not reset here, so the digit labels are synced to whatever values the bars
    // already hold.
    for (int i = 0; i < 3; ++i)
        lblNumero[i].setCaption(QString::number(scbNumero[i].value()));
    Image1.setPicture(ctx.sys.pictures.load(immagine(QStringLiteral("cassaforte.bmp"))));

    Random& rnd = ctx.sys.random;
    rnd.randomize();
    varGiocatore = rnd.draw(2);
    // The code is rnd() scaled by 1000 and truncated to an int; three dials can set any guess from
    // 0 to 999.
    varCodice = int(rnd.rnd() * 1000);
    Frame1.setEnabled(false);
    cmdEsegui.setCaption(QStringLiteral("Inizia ") + M.strNomeConcorrente[varGiocatore].str());
}

void frmProva4::avvia()
{
    cmdEsegui.setEnabled(false);
    Frame1.setEnabled(true);
}

// The guess is read from the labels, not the bars, so each label must follow its bar.
void frmProva4::scbNumero_Change(int index) { lblNumero[index].setCaption(QString::number(scbNumero[index].value())); }

// While the thumb is dragged the digit follows it, not only once it is let go.
void frmProva4::scbNumero_Scroll(int index) { scbNumero_Change(index); }

void frmProva4::cmdConferma_Click()
{
    // Once the safe is open nothing on the panel may change the verdict.
    if (!inGioco())
        return;
    mmcSonoro.command(QStringLiteral("close"));
    // The guess is the three captions joined and parsed: "0", "4" and "7" give "047", which is 47.
    varTentativo = (lblNumero[0].caption() + lblNumero[1].caption() + lblNumero[2].caption()).toInt();
    // The attempt is charged before the check, so a winning try also costs a credit and shows it.
    --intCrediti[varGiocatore];
    lblPunti[varGiocatore - 1].setCaption(QString::number(intCrediti[varGiocatore]));

    if (varTentativo == varCodice) {
        scriviRiga(Label1[0], QStringLiteral("Numero ESATTO!"));
        scriviRiga(Label1[1], {});
        apri();
        decretaVincita(varGiocatore);
    } else if (intCrediti[1] == 0 && intCrediti[2] == 0) {
        scriviRiga(Label1[0], QStringLiteral("Il numero era: %1").arg(varCodice));
        scriviRiga(Label1[1], {});
        // The code is split into digits: 347 gives 3, 4 and 7, and 47 gives 0, 4 and 7.
        lblNumero[0].setCaption(QString::number(varCodice / 100));
        lblNumero[1].setCaption(QString::number(varCodice / 10 % 10));
        lblNumero[2].setCaption(QString::number(varCodice % 10));
        apri();
        decretaNulla();
    } else {
        suggerisci();
    }
}

void frmProva4::apri()
{
    // The lamps swap, and the panel is disabled so the dials and Ok take no more input.
    lblAperto.setBackColor(kApertoAcceso);
    lblChiuso.setBackColor(kChiusoSpento);
    Frame1.setEnabled(false);
}

void frmProva4::suggerisci()
{
    const int g = varTentativo;
    // d is the guess minus the code, so a positive d means too high. The bands are: over 100, 11
    // to 100, 1 to 10, -1 to -10, -11 to -100, and below -100. d = 0 never gets here, because a
    // match is handled before suggerisci is called.
    const int d = g - varCodice;
    QString esclamazione, intervallo, file;
    // Only the lower bounds are kept from going below 0: a range that runs
    // past 999 says nothing false, the code is still in it.
    if (d > 100) {
        esclamazione = QStringLiteral("E' VERAMENTE TROPPO ALTO!");
        // For example, guess 500 with code 347 gives d = 153, so the code is below 500 - 100 =
        // 400.
        intervallo = QStringLiteral("Il numero esatto è inferiore a %1").arg(g - 100);
        file = QStringLiteral("altissimo.wav");
    } else if (d > 10) {
        esclamazione = QStringLiteral("E' TROPPO ALTO!");
        // d from 11 to 100 puts the code between g - 100 and g - 11. For example, guess 360 with
        // code 347 gives 260 to 349.
        intervallo = tra(std::max(0, g - 100), g - 11);
        file = QStringLiteral("alto.wav");
    } else if (d > 0) {
        esclamazione = QStringLiteral("E' UN POCHINO ALTO!");
        // For example, guess 350 with code 347 gives d = 3 and the range 340 to 349.
        intervallo = tra(std::max(0, g - 10), g - 1);
        file = QStringLiteral("altino.wav");
    } else if (d >= -10) {
        esclamazione = QStringLiteral("E' UN POCHINO BASSO!");
        intervallo = tra(g + 1, g + 10);
        file = QStringLiteral("bassino.wav");
    } else if (d >= -100) {
        esclamazione = QStringLiteral("E' TROPPO BASSO!");
        // This mirrors the high side: d from -11 to -100 puts the code between g + 11 and g + 100.
        intervallo = tra(g + 11, g + 100);
        file = QStringLiteral("basso.wav");
    } else {
        esclamazione = QStringLiteral("E' VERAMENTE TROPPO BASSO!");
        intervallo = QStringLiteral("Il numero esatto è superiore a %1").arg(g + 100);
        file = QStringLiteral("bassissimo.wav");
    }
    // With the voice on, the voice says it.
    if (M.strParlato.isEmpty())
        scriviRiga(Label1[0], esclamazione);
    scriviRiga(Label1[1], intervallo);
    suona(file, M.strParlato);

    // The turn passes after every wrong guess.
    varGiocatore = varGiocatore == 1 ? 2 : 1;
    cmdEsegui.setCaption(QStringLiteral("Ora tocca a ") + M.strNomeConcorrente[varGiocatore].str());
}

}  // namespace zolmera
